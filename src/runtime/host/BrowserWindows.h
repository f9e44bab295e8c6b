// The browser's windows.
#pragma once

#include <string>

#include "runtime/Failure.h"
#include "sdk/host/BrowserWindow.h"
#include "support/Bstr.h"

namespace vo {

// These two are null when there is no browser, or it does not tell.
[[nodiscard]] inline HWND TopWindowOf(IBrowserWindow* browser) noexcept {
  HWND window = nullptr;
  return browser && SUCCEEDED(browser->GetTopWindow(&window)) ? window : nullptr;
}

[[nodiscard]] inline HWND OwnerWindowOf(IBrowserWindow* browser) noexcept {
  HWND window = nullptr;
  return browser && SUCCEEDED(browser->GetOwnerWindow(&window)) ? window : nullptr;
}

// Empty when the browser does not tell.
[[nodiscard]] inline std::wstring LocationUrlOf(IBrowserWindow& browser) {
  Bstr url;
  TRACE_IF_FAILED(browser.GetLocationUrl(url.Put()));
  return url.Text();
}

inline HRESULT OpenInNewWindow(IBrowserWindow& browser, const std::wstring& url) noexcept {
  RETURN_HR(browser.NavigateEx(url.c_str(), kNavigateNewWindow, nullptr, nullptr, nullptr));
}

}  // namespace vo
