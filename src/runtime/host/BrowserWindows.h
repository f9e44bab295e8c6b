// The browser's windows. Each is null when there is no browser, or it does not tell.
#pragma once

#include "sdk/host/BrowserWindow.h"

namespace vo {

[[nodiscard]] inline HWND TopWindowOf(IBrowserWindow* browser) noexcept {
  HWND window = nullptr;
  return browser && SUCCEEDED(browser->GetTopWindow(&window)) ? window : nullptr;
}

[[nodiscard]] inline HWND OwnerWindowOf(IBrowserWindow* browser) noexcept {
  HWND window = nullptr;
  return browser && SUCCEEDED(browser->GetOwnerWindow(&window)) ? window : nullptr;
}

}  // namespace vo
