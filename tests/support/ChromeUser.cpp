#include "tests/support/ChromeUser.h"

#include <gtest/gtest.h>

#include "support/Encoding.h"
#include "support/Json.h"

namespace vo {
namespace {

const wchar_t* g_userFolder = nullptr;

BOOL WINAPI GetSandboxUserFolder(HANDLE, wchar_t* buffer, DWORD* size) {
  return wcscpy_s(buffer, *size, g_userFolder) == 0;
}

}  // namespace

CChromeUser::CChromeUser(HMODULE module, const CSandbox& sandbox)
    : m_folder{sandbox.Path(L"User")},
      m_patch{module, "GetUserProfileDirectoryW", GetSandboxUserFolder} {
  g_userFolder = m_folder.c_str();
}

std::wstring CChromeUser::Path(std::wstring_view file) const {
  return JoinPath(m_folder + LR"(\AppData\Local\Google\Chrome\User Data\Default)", file);
}

void CChromeUser::Write(std::string_view text, std::wstring_view file) const {
  WriteTestFile(Path(file), text);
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
  WriteTestFile(JoinPath(folder, L"chrome.exe"), "");
  const CRegistryKey key = TestKey(
      HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Google Chrome)");
  EXPECT_EQ(key.SetString(L"InstallLocation", folder), ERROR_SUCCESS);
}

}  // namespace vo
