#include "browsers/chrome/PreferencesFile.h"

#include <userenv.h>

#include "runtime/Failure.h"
#include "support/Encoding.h"
#include "support/Files.h"
#include "support/Handles.h"

namespace vo {
namespace {

constexpr const wchar_t* kFileNames[] = {L"Secure Preferences", L"Preferences",
                                         L"Protected Preferences"};
constexpr const wchar_t* kLocalDataFolders[] = {LR"(AppData\Local)",
                                                LR"(Local Settings\Application Data)"};
constexpr wchar_t kDefaultProfile[] = LR"(Google\Chrome\User Data\Default)";

HRESULT GetUserFolder(std::wstring& folder) {
  UniqueHandle token;
  RETURN_LAST_ERROR_IF(!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()));
  wchar_t buffer[MAX_PATH]{};
  DWORD size = ARRAYSIZE(buffer);
  RETURN_LAST_ERROR_IF(!GetUserProfileDirectoryW(token.Get(), buffer, &size));
  folder = buffer;
  return S_OK;
}

// A zero byte ends the text.
HRESULT ReadWholeFileUtf8(const std::wstring& path, std::wstring& text) {
  std::string bytes;
  RETURN_IF_FAILED(ReadFileBytes(path, bytes, FILE_SHARE_READ));
  RETURN_HR_IF(E_FAIL, bytes.empty());
  text = FromUtf8(std::string_view{bytes}.substr(0, bytes.find('\0')));
  return S_OK;
}

}  // namespace

HRESULT FindChromePreferencesFile(PreferencesFile& file, ChromePrefsFileTest test) {
  std::wstring userFolder;
  RETURN_IF_FAILED(GetUserFolder(userFolder));
  for (const wchar_t* name : kFileNames) {
    for (const wchar_t* localData : kLocalDataFolders) {
      file.path = Format(LR"({}\{}\{}\{})", userFolder, localData, kDefaultProfile, name);
      if (PathExists(file.path) && SUCCEEDED(ReadWholeFileUtf8(file.path, file.text)) &&
          test(file.text)) {
        TraceInfo(L"Chrome's preferences are {}", file.path);
        return S_OK;
      }
    }
  }
  TraceError(L"No preferences file of Chrome will do; the last one looked for is {}", file.path);
  return E_FAIL;
}

HRESULT CheckExclusiveAccess(const PreferencesFile& file) noexcept {
  const UniqueHandle handle =
      AdoptFile(CreateFileW(file.path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  RETURN_LAST_ERROR_IF(!handle);
  return S_OK;
}

}  // namespace vo
