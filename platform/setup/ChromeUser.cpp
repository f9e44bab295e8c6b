#include "platform/setup/ChromeUser.h"

#include <filesystem>

#include "platform/setup/Check.h"
#include "support/Encoding.h"
#include "support/Files.h"
#include "support/Json.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

const wchar_t* g_userFolder = nullptr;

BOOL WINAPI GetOurUserFolder(HANDLE, wchar_t* buffer, DWORD* size) {
  return wcscpy_s(buffer, *size, g_userFolder) == 0;
}

void WriteWithFolders(const std::wstring& path, std::string_view bytes) {
  std::filesystem::create_directories(FolderOf(path));
  Check(WriteFileBytes(path, bytes), "writing a file of Chrome's");
}

}  // namespace

CChromeUser::CChromeUser(HMODULE module, std::wstring folder)
    : m_folder{std::move(folder)}, m_patch{module, "GetUserProfileDirectoryW", GetOurUserFolder} {
  g_userFolder = m_folder.c_str();
}

std::wstring CChromeUser::Path(std::wstring_view file) const {
  return JoinPath(m_folder + LR"(\AppData\Local\Google\Chrome\User Data\Default)", file);
}

void CChromeUser::Write(std::string_view text, std::wstring_view file) const {
  WriteWithFolders(Path(file), text);
}

void CChromeUser::WriteExtensions(std::initializer_list<Extension> extensions,
                                  std::string_view locale) const {
  Json::Value root;
  Json::Value& settings = root["extensions"]["settings"];
  Json::Value& builtIn = settings[std::string(32, 'a')];
  builtIn["manifest"]["current_locale"] = std::string{locale};
  builtIn["state"] = 1;
  for (const Extension& extension : extensions) {
    Json::Value& block = settings[ToUtf8(extension.id)];
    block["state"] = extension.enabled ? 1 : 0;
    block["disable_reasons"] = extension.enabled ? 0 : 1;
  }
  Write(WriteJson(root));
}

void CChromeUser::InstallChrome() const {
  const std::wstring folder = m_folder + LR"(\AppData\Local\Google\Chrome\Application)";
  WriteWithFolders(JoinPath(folder, L"chrome.exe"), "");
  CRegistryKey key;
  Check(key.Create(HKEY_CURRENT_USER,
                   LR"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Google Chrome)"),
        "installing Chrome");
  Check(key.SetString(L"InstallLocation", folder), "installing Chrome");
}

}  // namespace vo::standin
