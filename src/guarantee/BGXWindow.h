#pragma once

#include <string>

#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/HostServices.h"

namespace vo {

// The browser window that the feature's objects work in. None of it is ever null.
struct BGXWindow {
  WindowId id = kNoWindowId;
  ComPtr<IUIHost> host;
  ComPtr<IToolbarDocument> toolbar;
  ComPtr<IBrowserWindow> browser;

  [[nodiscard]] BrowserType Browser() const noexcept {
    BrowserType type = kBrowserTypeUnknown;
    TRACE_IF_FAILED(browser->GetBrowserType(&type));
    return type;
  }

  [[nodiscard]] std::wstring CurrentUrl() const { return LocationUrlOf(*browser); }
};

}  // namespace vo
