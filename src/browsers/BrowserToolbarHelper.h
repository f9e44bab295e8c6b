#pragma once

#include <windows.h>

#include "sdk/host/BrowserWindow.h"

namespace vo {

struct ChromeToolbarState {
  bool chromeInstalled = false;
  bool extensionInstalled = false;
  bool extensionEnabled = false;
  bool toolbarVisible = false;  // only looked up while the extension is enabled
};

// What could not be found out is false. E_UNEXPECTED when the product has no Chrome extension id.
HRESULT GetChromeToolbarState(ChromeToolbarState& state) noexcept;

// Whether the browser's process owns the foreground window. False without a browser, and true for
// one that does not tell its window.
[[nodiscard]] bool IsBrowserInForeground(IBrowserWindow* browser) noexcept;

}  // namespace vo
