#include "runtime/resources/ResourceExtractor.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using enum CResourceExtractor::IfExists;

class ResourceExtractorTest : public ProductTest {
 protected:
  // A module in the sandbox, which becomes the language folder. Each resource holds its own name.
  ResourceExtractorTest() {
    const std::wstring model = m_sandbox.Layout().programFolder + LR"(\Branding\0409\kxBrand.loc)";
    EXPECT_TRUE(CopyFileW(model.c_str(), m_path.c_str(), FALSE));
    HANDLE update = BeginUpdateResourceW(m_path.c_str(), FALSE);
    for (std::string name : {"A.PNG", "B.PNG", "PAGE.HTM", "..\\UP.GIF", "C:D.GIF", "FINE.GIF"}) {
      const std::wstring wide{name.begin(), name.end()};
      EXPECT_TRUE(UpdateResourceW(update, RT_HTML, wide.c_str(), 0, name.data(),
                                  static_cast<DWORD>(name.size())));
    }
    EXPECT_TRUE(EndUpdateResourceW(update, FALSE));
    EXPECT_EQ(
        TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath()).SetString(L"MUIDIR", m_path), 0);
  }

  static std::string Content(const std::wstring& path) {
    std::string bytes;
    return SUCCEEDED(ReadFileBytes(path, bytes)) ? bytes : "no file";
  }

  std::wstring Graphic(std::wstring_view name) const {
    return JoinPath(m_sandbox.Path(L"Graphics\\sample"), name);
  }

  const std::wstring m_path = m_sandbox.Path(L"sample.loc");
  CResourceExtractor m_extractor;
};

TEST_F(ResourceExtractorTest, OnlyATrustedFileOnTheLanguageDriveIsLoaded) {
  for (const wchar_t* path : {static_cast<const wchar_t*>(nullptr), L"sample.loc", L"Q:\\a.loc"}) {
    EXPECT_EQ(m_extractor.LoadModule(path), E_INVALIDARG);
  }
  probe::Fail("qkSigChk.Verify", {.times = 1});
  EXPECT_EQ(m_extractor.LoadModule(m_path.c_str()), E_INVALIDARG);
  EXPECT_THAT(probe::Records("error"), ElementsAre(L"0x800B010B kind 0"));
  EXPECT_HRESULT_FAILED(m_extractor.LoadModule(m_sandbox.Path(L"absent.loc").c_str()));
  std::wstring types;
  EXPECT_EQ(m_extractor.EnumTypes(types), E_FAIL);
}

TEST_F(ResourceExtractorTest, TrustsAModuleOnlyWhenTheVerifierSaysItIsTrusted) {
  for (const int64_t answer : {0, 2, 3, 4}) {
    probe::SetKnob("qkSigChk.Verdict", answer);
    EXPECT_EQ(m_extractor.LoadModule(m_path.c_str()), E_INVALIDARG) << answer;
    EXPECT_THAT(probe::TakeRecords("error"), ElementsAre(L"0x800B010B kind 0")) << answer;
  }
  probe::SetKnob("qkSigChk.Verdict", 1);
  EXPECT_EQ(m_extractor.LoadModule(m_path.c_str()), S_OK);
  EXPECT_THAT(probe::Records("error"), IsEmpty());
}

TEST_F(ResourceExtractorTest, ALoadedModuleTellsWhatItHolds) {
  ASSERT_EQ(m_extractor.LoadModule(m_path.c_str()), S_OK);
  std::wstring folder, fileName, types, names;
  m_extractor.GetModuleDirectory(folder);
  m_extractor.GetModuleFileName(fileName);
  m_extractor.EnumTypes(types);
  m_extractor.EnumNames(RT_STRING, names);
  EXPECT_EQ(folder + fileName, m_path);
  EXPECT_EQ(fileName, L"sample.loc");
  EXPECT_EQ(types, L"RT_STRING;RT_HTML");
  EXPECT_EQ(names, L"#7");

  std::string copy;
  EXPECT_EQ(m_extractor.GetResourceCopy(L"PAGE.HTM", RT_HTML, copy), S_OK);
  EXPECT_EQ(copy, std::string_view("PAGE.HTM", 9)) << "eight bytes and a zero";
  EXPECT_EQ(m_extractor.GetResourceCopy(L"ABSENT", RT_HTML, copy), E_INVALIDARG);
  EXPECT_EQ(copy, "");

  ASSERT_EQ(m_extractor.AttachModule(GetModuleHandleW(L"kernel32.dll")), S_OK);
  m_extractor.GetModuleFileName(fileName);
  EXPECT_THAT(fileName, testing::StrCaseEq(L"kernel32.dll"));
}

TEST_F(ResourceExtractorTest, AFileThatIsThereIsKeptUnlessAskedOtherwise) {
  ASSERT_EQ(m_extractor.LoadModule(m_path.c_str()), S_OK);
  const std::wstring kept = Graphic(L"a.png");
  WriteTestFile(kept, "the user's own");
  EXPECT_EQ(m_extractor.ExtractResources(L".Png", RT_HTML), S_OK);
  EXPECT_EQ(Content(Graphic(L"b.png")), "B.PNG");
  EXPECT_EQ(Content(Graphic(L"page.htm")), "no file");
  EXPECT_EQ(m_extractor.WriteResourceToFile(kept.c_str(), L"A.PNG", RT_HTML, kKeep), S_FALSE);
  EXPECT_EQ(Content(kept), "the user's own");
  EXPECT_EQ(m_extractor.WriteResourceToFile(kept.c_str(), L"A.PNG", RT_HTML, kOverwrite), S_OK);
  EXPECT_EQ(Content(kept), "A.PNG");
}

TEST_F(ResourceExtractorTest, ANameThatIsAPathIsRefused) {
  ASSERT_EQ(m_extractor.LoadModule(m_path.c_str()), S_OK);
  EXPECT_EQ(m_extractor.ExtractResources(L".gif", RT_HTML), HRESULT_FROM_WIN32(ERROR_INVALID_NAME));
  EXPECT_EQ(Content(m_sandbox.Path(L"Graphics\\up.gif")), "no file");
  EXPECT_EQ(Content(Graphic(L"fine.gif")), "FINE.GIF");
}

TEST_F(ResourceExtractorTest, AFailedWriteIsTheAnswer) {
  ASSERT_EQ(m_extractor.LoadModule(m_path.c_str()), S_OK);
  WriteTestFile(m_sandbox.Path(L"Graphics\\sample"), "a file in the folder's place");
  EXPECT_HRESULT_FAILED(m_extractor.ExtractResources(L".png", RT_HTML));
}

}  // namespace
}  // namespace vo
