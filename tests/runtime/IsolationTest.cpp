#include "runtime/base/IniFile.h"
#include "runtime/base/IniText.h"
#include "runtime/base/Isolation.h"
#include "support/Encoding.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

constexpr char kSilo[] = "{0123abcd-4567-89AB-CDEF-0123456789ab}";

TEST(IniText, FollowsTheProductsOwnRules) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L" [ Main ] \r\n\t KEY = a=b \t\r\n", L"a=b"},
      {L"key=early\r\n[main]\r\n;key=no\r\n#key=no\r\nkey=last line", L"last line"},
      {L"[mainly]\r\nkeyboard=prefixes match\r\nkey=no\r\n", L"prefixes match"},
      {L"[main]\r\n[other]\r\nkey=sections do not end\r\n", L"sections do not end"},
      {L"[main]\r\nkey=cut\rhere\r\n", L"cut"},
      {L"[main]\r\nkey\r\nkey=the first line decides\r\n", L"none"},
      {L"[main]\r\nkey=\r\n", L"none"},
      {L"[main]\nkey=a line feed ends no line\n", L"none"},
      {L"[other]\r\nkey=no\r\n", L"none"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(FindIniValue(text, L" [main] ", L" key ").value_or(L"none"), expected);
  }
}

class IsolationSettings : public ProductTest {
 protected:
  std::wstring WriteIni(const std::string& lines) const {
    WriteTestFile(m_ini, "[isolation]\r\n" + lines + "\r\n");
    return m_ini;
  }

  const std::wstring m_ini = m_sandbox.Path(L"App\\isolate.ini");
};

TEST_F(IsolationSettings, ReadTheSameFromUtf16AsFromAnsi) {
  const std::wstring_view text = L"\uFEFF[isolation]\r\nsilo=中\r\n";
  WriteTestFile(m_ini, {reinterpret_cast<const char*>(text.data()), text.size() * 2});
  EXPECT_EQ(ReadIniString(L"isolation", L"silo", L"none", m_ini), L"中");
  EXPECT_EQ(ReadIniString(L"isolation", L"silo", L"none", WriteIni("silo=a")), L"a");
  EXPECT_EQ(ReadIniString(L"isolation", L"silo", L"none", m_ini + L".missing"), L"none");
}

TEST_F(IsolationSettings, AreFoundFromTheLibrarysFolderUpwards) {
  const std::wstring library = m_sandbox.Path(L"App\\Engine\\22\\voUICtlr.dll");
  Isolation isolation;
  EXPECT_EQ(ReadIsolation(library, isolation), DWORD{ERROR_FILE_NOT_FOUND});

  WriteIni(std::string{"silo="} + kSilo);
  ASSERT_EQ(ReadIsolation(library, isolation), DWORD{ERROR_SUCCESS});
  EXPECT_EQ(isolation.silo, FromUtf8(kSilo));
  EXPECT_EQ(isolation.regHive, L"Software\\Orvanta\\Isolation");
  EXPECT_EQ(isolation.regView, REGSAM{KEY_WOW64_32KEY});
}

TEST_F(IsolationSettings, LeaveNothingOfASiloThatIsRefused) {
  const std::pair<std::string, DWORD> cases[] = {
      {"{0123abcd-4567-89AB-CDEF-0123456789ag}", ERROR_INVALID_DATA},
      {"{0123abcd4-567-89AB-CDEF-0123456789ab}", ERROR_INVALID_DATA},
      {"0123abcd-4567-89AB-CDEF-0123456789ab", ERROR_INVALID_DATA},
      {"", ERROR_INVALID_DATA},
      {std::string{kSilo} + "x", ERROR_INSUFFICIENT_BUFFER},
  };
  for (const auto& [value, error] : cases) {
    std::wstring silo = L"stale";
    EXPECT_EQ(ReadIsolationSilo(WriteIni("silo=" + value), silo), error) << value;
    EXPECT_EQ(silo, L"");
  }
}

TEST_F(IsolationSettings, KeepAHiveThatIsMissingButNotOneThatIsTooLongOrMalformed) {
  std::wstring hive;
  EXPECT_EQ(ReadIsolationRegHive(WriteIni("reghive=" + std::string(98, 'h')), hive), 0U);
  EXPECT_EQ(hive.size(), 98U);
  EXPECT_EQ(ReadIsolationRegHive(WriteIni("reghive=" + std::string(99, 'h')), hive), 122U);
  EXPECT_EQ(hive, L"");
  EXPECT_EQ(ReadIsolationRegHive(WriteIni("reghive=\\Software"), hive), 13U);
  EXPECT_EQ(hive, L"");
}

TEST_F(IsolationSettings, ChooseTheNativeViewOnlyForExactlyOne) {
  EXPECT_EQ(ReadIsolationNative64(WriteIni("Native64=1")), 0U);
  for (const char* line : {"Native64=10", "Native64=0", "Native64=true", ""}) {
    EXPECT_EQ(ReadIsolationNative64(WriteIni(line)), REGSAM{KEY_WOW64_32KEY}) << line;
  }
}

TEST_F(IsolationSettings, TakeTheBaseLibrarysFolderOnlyFromAString) {
  const Isolation isolation{.silo = L"S", .regHive = L"H"};
  const CRegistryKey key = TestKey(HKEY_LOCAL_MACHINE, L"H\\S\\Quenkit");
  ASSERT_EQ(key.SetDword(L"QKRootX64", 0x41), ERROR_SUCCESS);
  EXPECT_EQ(ReadQuenkitRoot(isolation), std::nullopt);
  ASSERT_EQ(key.SetString(L"QKRootX64", L"C:\\Root"), ERROR_SUCCESS);
  EXPECT_EQ(ReadQuenkitRoot(isolation), L"C:\\Root");
}

}  // namespace
}  // namespace vo
