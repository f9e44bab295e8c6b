#include "htmlui/popup/LocalData.h"
#include "htmlui/popup/PopupWindowImpl.h"
#include "platform/common/StandIn.h"
#include "runtime/base/Paths.h"
#include "support/Files.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

TEST(LocalData, OnlyAnAddressThatEndsUpInsideTheFolderResolves) {
  const struct {
    const wchar_t* url;
    const wchar_t* expected;
  } cases[] = {
      {L"file://C:\\Üser\\data\\a.png", L"C:\\Üser\\data\\a.png"},
      {L"FILE://c:/üSER/DATA/icons/a.png", L"c:\\üSER\\DATA\\icons\\a.png"},
      {L"file://C:\\Üser\\other\\..\\data\\.\\a.png", L"C:\\Üser\\data\\a.png"},
      {L"file://C:\\Üser\\data\\..\\secret.txt", nullptr},
      {L"file://C:\\Üser\\data\\icons/../../secret.txt", nullptr},
      {L"file://C:\\Üser\\data2\\a.png", nullptr},
      {L"file://D:\\Üser\\data\\a.png", nullptr},
      {L"file://\\\\server\\Üser\\data\\a.png", nullptr},
      {L"https://site.example/a.png", nullptr},
      {L"", nullptr},
  };
  for (const auto& [url, expected] : cases) {
    for (const wchar_t* folder : {L"C:\\Üser\\data", L"C:\\Üser\\data\\"}) {
      EXPECT_EQ(ResolveLocalFile(url, folder).value_or(L"refused"),
                expected ? expected : L"refused")
          << url;
    }
    EXPECT_EQ(ResolveLocalFile(url, L""), std::nullopt) << url;
  }
}

// A request for an address that is no resource.
class CFileRequest final : public standin::CStandIn<IOrvHTMLDataRequest, IOrvHTMLDataSink> {
 public:
  HRESULT LoadResource(const wchar_t*, WORD, WORD, IOrvHTMLResourceLocator*) noexcept override {
    return E_ACCESSDENIED;
  }
  BYTE* AllocateData(size_t size) noexcept override {
    return reinterpret_cast<BYTE*>(bytes.emplace(size, '\0').data());
  }

  std::optional<std::string> bytes;
};

class PopupLocalData : public HostTest {
 protected:
  HRESULT Load(const std::wstring& path) {
    m_request->bytes.reset();
    return m_document->OnLoadData((L"file://" + path).c_str(), m_request.Get());
  }

  const std::wstring m_folder = qk::ExpandPathVariables(L"%QKDATA%\\Keyvane").value();
  ComPtr<CPopupWindowImpl> m_window = MakeObject<CPopupWindowImpl>(*UIHost());
  ComPtr<CPopupWindowHTMLDoc> m_document = MakeObject<CPopupWindowHTMLDoc>(*m_window);
  ComPtr<CFileRequest> m_request = MakeObject<CFileRequest>();
};

TEST_F(PopupLocalData, ServesTheFilesOfTheProfileServersFolderAndNoOthers) {
  WriteTestFile(m_folder + L"\\logo.png", "image");
  WriteTestFile(m_folder + L"\\empty.css", "");
  WriteTestFile(m_folder + L"2\\secret.txt", "secret");

  EXPECT_EQ(Load(m_folder + L"\\LOGO.PNG"), S_OK);
  EXPECT_EQ(m_request->bytes, "image");

  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(Load(m_folder + L"\\empty.css"), S_OK);
  EXPECT_EQ(m_request->bytes, std::nullopt);

  EXPECT_EQ(Load(m_folder + L"\\missing.png"), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(Load(m_folder + L"2\\secret.txt"), E_ACCESSDENIED);
  EXPECT_EQ(m_request->bytes, std::nullopt);
}

TEST_F(PopupLocalData, AsksForTheFolderUntilItHasIt) {
  WriteTestFile(m_folder + L"\\logo.png", "image");
  probe::Fail("qkPipe.SendCommand");
  EXPECT_EQ(Load(m_folder + L"\\logo.png"), E_ACCESSDENIED);
  probe::ClearFaults();
  EXPECT_EQ(Load(m_folder + L"\\logo.png"), S_OK);
  probe::Fail("qkPipe.SendCommand");
  EXPECT_EQ(Load(m_folder + L"\\logo.png"), S_OK);
}

TEST_F(PopupLocalData, AShortReadIsAFailure) {
  WriteTestFile(m_folder + L"\\logo.png", "image");
  const auto readOneByte = +[](HANDLE, void*, DWORD, DWORD* read, OVERLAPPED*) -> BOOL {
    SetLastError(ERROR_SUCCESS);
    *read = 1;
    return TRUE;
  };
  const standin::CImportPatch patch{ThisModule(), "ReadFile", readOneByte};
  EXPECT_HRESULT_FAILED(LoadLocalFile(m_folder + L"\\logo.png", *m_request));
  EXPECT_EQ(m_request->bytes, std::nullopt);
}

}  // namespace
}  // namespace vo
