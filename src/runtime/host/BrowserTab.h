// Where the browser's tab is, and opening a page beside it.
#pragma once

#include <string>

#include "sdk/host/BrowserWindow.h"
#include "support/ZString.h"

namespace vo {

// Empty when the browser does not tell.
[[nodiscard]] std::wstring LocationUrlOf(IBrowserWindow& browser);

HRESULT OpenInNewWindow(IBrowserWindow& browser, ZString url) noexcept;

}  // namespace vo
