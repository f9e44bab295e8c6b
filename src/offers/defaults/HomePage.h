// The product's page as the browser's home page. Only AcceptHomePage replaces a page of the user's
// own choice. Without a browser the answer is a failure, or false.
#pragma once

#include <string>

#include "sdk/host/BrowserWindow.h"

namespace vo {

// With the values by which the search site knows the installation. It is one for the process, and
// is built again only when the born date changes.
[[nodiscard]] std::wstring GetHomePageUrl();

// In Chrome: whether the extension that provides the page is enabled.
[[nodiscard]] bool IsHomePageOurs(BrowserType type, IBrowserWindow* browser) noexcept;

// For the user's click. The page also becomes that of a new tab, and today its born date.
HRESULT AcceptHomePage(IBrowserWindow* browser) noexcept;

// These bring a product page that an older version has set in Internet Explorer up to date. S_FALSE
// when the page is another, or lacks nothing: that is no failure, so a user's own page traces none.
HRESULT AddDoiToHomePage(IBrowserWindow* browser) noexcept;
HRESULT AddPartnerCodeToHomePage(IBrowserWindow* browser) noexcept;

// Both open a new window.
HRESULT NavigateToHomePage(IBrowserWindow* browser) noexcept;
HRESULT OpenChromePortalLink(IBrowserWindow* browser) noexcept;

}  // namespace vo
