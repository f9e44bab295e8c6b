#include "browsers/BrowserToolbarHelper.h"

#include "browsers/chrome/ChromeInstallation.h"
#include "browsers/chrome/ChromeProfile.h"
#include "browsers/settings/UserSettings.h"
#include "runtime/Failure.h"
#include "runtime/product/ProductSilo.h"
#include "runtime/settings/SettingsHelper.h"

namespace vo {
namespace {

HRESULT IsChromeToolbarVisible(bool& visible) {
  const SharedSettingsHelper settings = AcquireSharedSettingsHelper();
  RETURN_HR_IF(E_UNEXPECTED, !settings);
  RETURN_IF_FAILED(settings.Get()->Initialize());
  const std::wstring path = CurrentUserKeyPaths().toolbar;
  RETURN_HR_IF(E_UNEXPECTED, path.empty());

  bool exists = false;
  RETURN_IF_FAILED(settings.Get()->ValueExists(path, kChromeToolbarVisible, exists));
  uint32_t value = 0;
  if (exists) RETURN_IF_FAILED(settings.Get()->GetDword(path, kChromeToolbarVisible, value));
  visible = value == 1;
  return S_OK;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

}  // namespace

HRESULT GetChromeToolbarState(ChromeToolbarState& state) noexcept {
  TraceInfo(L"Looking up Chrome's toolbar");
  state = {};
  return Guarded(E_OUTOFMEMORY, [&] {
    std::wstring extensionId;
    RETURN_HR_IF(E_UNEXPECTED, FAILED(GetChromeExtensionId(extensionId)) || extensionId.empty());

    ChromeExtensionState extension = kChromeExtStateNone;
    state.chromeInstalled = IsChromeInstalled();
    if (state.chromeInstalled) GetChromeExtensionState(extensionId.c_str(), extension);
    state.extensionEnabled = extension == kChromeExtStateEnabled;
    state.extensionInstalled = state.extensionEnabled || extension == kChromeExtStateDisabledByUser;
    if (!state.extensionEnabled) {
      TraceInfo(L"The toolbar's extension {} is not enabled in Chrome", extensionId);
      return S_OK;
    }
    return IsChromeToolbarVisible(state.toolbarVisible);
  });
}

bool IsBrowserInForeground(IBrowserWindow* browser) noexcept {
  if (!browser) {
    TraceError(L"There is no browser to be in the foreground");
    return false;
  }
  HWND window = GetForegroundWindow();
  const DWORD foregroundProcess = ProcessOf(window);
  TRACE_IF_FAILED(browser->GetTopWindow(&window));
  const DWORD browserProcess = ProcessOf(window);
  TraceInfo(L"Process {} is in the foreground, the browser is {}", foregroundProcess,
            browserProcess);
  return foregroundProcess == browserProcess;
}

}  // namespace vo
