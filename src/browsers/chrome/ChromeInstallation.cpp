#include "browsers/chrome/ChromeInstallation.h"

#include <algorithm>

#include "runtime/Failure.h"
#include "sdk/base/Environment.h"
#include "support/Files.h"
#include "support/RegistryKey.h"

namespace vo {
namespace {

constexpr const wchar_t* kUsualPrograms[] = {
    LR"(C:\Program Files (x86)\Google\Chrome\Application\chrome.exe)",
    LR"(c:\Program Files\Google\Chrome\Application\chrome.exe)",
};
constexpr wchar_t kUninstallKey[] =
    LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Google Chrome)";

bool IsChromeAt(const std::wstring& program) {
  const bool exists = PathExists(program);
  TraceInfo(L"{} exists: {}", program, exists);
  return exists;
}

HRESULT GetInstallLocation(HKEY hive, std::wstring& folder) {
  CRegistryKey key;
  const REGSAM view = qk::IsWindows64Bit() ? KEY_WOW64_64KEY : 0;
  RETURN_IF_WIN32_ERROR(key.Open(hive, kUninstallKey, KEY_READ | view));
  RETURN_IF_WIN32_ERROR(key.QueryString(L"InstallLocation", folder));
  return S_OK;
}

bool IsChromeInstalledInHive(HKEY hive) {
  std::wstring folder;
  return SUCCEEDED(GetInstallLocation(hive, folder)) && IsChromeAt(folder + LR"(\Chrome.exe)");
}

}  // namespace

bool IsChromeInstalled() {
  return std::ranges::any_of(kUsualPrograms, IsChromeAt) ||
         IsChromeInstalledInHive(HKEY_LOCAL_MACHINE) || IsChromeInstalledInHive(HKEY_CURRENT_USER);
}

}  // namespace vo
