#include "browsers/chrome/ChromeInstallation.h"
#include "support/Format.h"
#include "support/Text.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using ChromeInstallationTest = ProductTest;

TEST_F(ChromeInstallationTest, BelievesARegistrationOnlyWhereTheProgramIs) {
  EXPECT_FALSE(IsChromeInstalled());
  for (const wchar_t* hive : {L"HKLM", L"HKCU"}) {
    EXPECT_THAT(
        Traces(),
        testing::Contains(HasSubstr(Format(
            LR"({}\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Google Chrome)", hive))));
  }

  const CRegistryKey machine = TestKey(
      HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Google Chrome)");
  ASSERT_EQ(machine.SetString(L"InstallLocation", m_sandbox.Path(L"Chrome")), ERROR_SUCCESS);
  EXPECT_FALSE(IsChromeInstalled());

  const std::wstring program = m_sandbox.Path(LR"(Chrome\chrome.exe)");
  WriteTestFile(program, "");
  EXPECT_TRUE(IsChromeInstalled());

  ASSERT_TRUE(DeleteFileW(program.c_str()));
  Chrome().InstallChrome();
  EXPECT_TRUE(IsChromeInstalled());
}

TEST_F(ChromeInstallationTest, FindsTheProgramInItsUsualPlaces) {
  static const wchar_t* onlyFile;
  const standin::CImportPatch disk{
      GetModuleHandleW(nullptr), "GetFileAttributesW", +[](const wchar_t* path) -> DWORD {
        return EqualsNoCase(path, onlyFile) ? FILE_ATTRIBUTE_NORMAL : INVALID_FILE_ATTRIBUTES;
      }};
  for (const wchar_t* program : {LR"(C:\Program Files (x86)\Google\Chrome\Application\chrome.exe)",
                                 LR"(C:\Program Files\Google\Chrome\Application\chrome.exe)"}) {
    onlyFile = program;
    EXPECT_TRUE(IsChromeInstalled());
  }
}

}  // namespace
}  // namespace vo
