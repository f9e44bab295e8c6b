#include "platform/common/ImportPatch.h"
#include "runtime/resources/ResourceModule.h"
#include "support/Encoding.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using testing::EndsWith;

// `head` and `tail` joined by as many "\." steps as make `length` characters, which name the same.
std::wstring Padded(std::wstring_view head, std::wstring_view tail, size_t length) {
  const size_t room = length - head.size() - tail.size();
  std::wstring path{head};
  if (room % 2 != 0) path += L"\\x\\..";
  for (size_t i = 0; i < (room % 2 != 0 ? room - 5 : room) / 2; ++i) path += L"\\.";
  return path.append(tail);
}

class ResourceModuleTest : public ProductTest {
 protected:
  // Moves the install folder, and so the map, into the sandbox. The modules stay where they are.
  void UseMap(std::string_view entries) const { UseMap(entries, m_installFolder); }

  // The map in the sandbox's install folder, which `installFolder` names for the base library.
  void UseMap(std::string_view entries, const std::wstring& installFolder) const {
    WriteTestFile(JoinPath(m_installFolder, L"stdres.dat"), "[MODULES]\r\n" + std::string{entries});
    ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath())
                  .SetString(L"INSTALLDIR64", installFolder),
              0);
  }

  const std::wstring m_installFolder = m_sandbox.Path(L"Install");
};

TEST_F(ResourceModuleTest, TheInstalledModulesComeInTheirLanguage) {
  const COrvResourceModule standard = LoadResourceModule(kStandardStringsModule);
  EXPECT_THAT(standard.path, EndsWith(LR"(\MUI\0409\standard.loc)"));
  EXPECT_TRUE(FindResourceBytes(standard.module.Get(), L"PRODUCT.CSS", RT_HTML));
  const COrvResourceModule images = LoadImagesResourceModule();
  EXPECT_THAT(images.path, EndsWith(LR"(\Resources\0409\IMAGES\standard.dll)"));
  EXPECT_TRUE(FindResourceBytes(images.module.Get(), L"MARK.PNG", RT_HTML));
}

TEST_F(ResourceModuleTest, TheMapDecidesWhatIsLoaded) {
  UseMap(
      "capitals=%MUIDIR%\\standard.LOC\r\n"
      "direct=%MUIDIR%\\0409\\standard.loc\r\n"
      "absent=%MUIDIR%\\absent.loc\r\n"
      "unknown=%NOWHERE%\\standard.loc\r\n"
      "standard.dll=%MUIDIR%\\standard.dll\r\n");
  EXPECT_TRUE(LoadResourceModule(L"capitals").module);
  EXPECT_TRUE(LoadResourceModule(L"direct").module);
  for (const wchar_t* name : {L"absent", L"unknown", L"unlisted"}) {
    const COrvResourceModule record = LoadResourceModule(name);
    EXPECT_TRUE(!record.module && record.path.empty()) << name;
  }
  EXPECT_FALSE(LoadImagesResourceModule().module) << "that folder has no language map";
}

TEST_F(ResourceModuleTest, TheMapIsReadInTheBaseLibrarysContext) {
  static const auto openFile =
      standin::SystemFunction<decltype(CreateFileW)>(L"kernel32.dll", "CreateFileW");
  const auto recordOpen =
      +[](const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
          DWORD disposition, DWORD flags, HANDLE model) {
        probe::Record("file", FileNameOf(path));
        return openFile(path, access, sharing, security, disposition, flags, model);
      };
  const standin::CImportPatch patch{GetModuleHandleW(nullptr), "CreateFileW", recordOpen};
  EXPECT_TRUE(LoadResourceModule(kStandardStringsModule).module);

  std::vector<std::wstring> sequence;
  for (const probe::Entry& entry : probe::TakeSequence({"context", "file"})) {
    sequence.push_back(FromUtf8(entry.topic) + L" " + entry.text);
  }
  EXPECT_THAT(sequence, ElementsAre(L"context enter 0", L"file stdres.dat", L"context leave 0"));
}

TEST_F(ResourceModuleTest, NoPathOrValueOfTheMapsTakesMoreThan259Characters) {
  for (const auto& [length, loads] : {std::pair{259U, true}, std::pair{260U, false}}) {
    UseMap("standard.loc=%MUIDIR%\\standard.loc\r\n",
           Padded(m_installFolder, L"", length - std::wcslen(L"\\stdres.dat")));
    EXPECT_EQ(static_cast<bool>(LoadResourceModule(kStandardStringsModule).module), loads)
        << "the map's path of " << length;

    const std::wstring value = Padded(L"%MUIDIR%", L"\\0409\\standard.loc", length);
    UseMap("padded=" + ToUtf8(value) + "\r\n");
    EXPECT_EQ(static_cast<bool>(LoadResourceModule(L"padded").module), loads)
        << "a value of " << length;
  }
  const std::wstring fits = Padded(L"%MUIDIR%", L"\\0409\\standard.loc", 259);
  UseMap("longer=" + ToUtf8(fits + L"x") + "\r\n");
  EXPECT_FALSE(LoadResourceModule(L"longer").module) << "cut to fit, it would name that module";
}

TEST_F(ResourceModuleTest, TheImagesLanguageTakesNoMoreThan259Characters) {
  const std::wstring folder = m_sandbox.Path(L"Resources");
  const std::wstring images = JoinPath(folder, L"0409\\IMAGES\\standard.dll");
  WriteTestFile(images, "");
  ASSERT_TRUE(CopyFileW(
      JoinPath(m_sandbox.Layout().programFolder, L"Resources\\0409\\IMAGES\\standard.dll").c_str(),
      images.c_str(), FALSE));
  UseMap("standard.dll=" + ToUtf8(JoinPath(folder, L"standard.dll")) + "\r\n");
  for (const auto& [length, loads] : {std::pair{259U, true}, std::pair{260U, false}}) {
    WriteTestFile(JoinPath(folder, L"LANGVER.MAP"),
                  "[language]\r\nIMAGES=" + ToUtf8(Padded(L".", L"\\0409", length)) + "\r\n");
    EXPECT_EQ(static_cast<bool>(LoadImagesResourceModule().module), loads) << length;
  }
  WriteTestFile(JoinPath(folder, L"LANGVER.MAP"),
                "[language]\r\nIMAGES=" + ToUtf8(Padded(L".", L"\\0409", 259)) + "x\r\n");
  EXPECT_FALSE(LoadImagesResourceModule().module) << "cut to fit, it would name those images";
}

}  // namespace
}  // namespace vo
