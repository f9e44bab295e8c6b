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
  LSTATUS status = key.Open(hive, kUninstallKey, KEY_READ | view);
  if (status == ERROR_SUCCESS) status = key.QueryString(L"InstallLocation", folder);
  if (status == ERROR_SUCCESS) return S_OK;
  TraceError(L"No InstallLocation in {}\\{}: error {}",
             hive == HKEY_LOCAL_MACHINE ? L"HKLM" : L"HKCU", kUninstallKey, status);
  return HRESULT_FROM_WIN32(status);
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
