#pragma once

#include <windows.h>

#include <string>

#include "sdk/host/BrowserType.h"

namespace vo {

// The address of the maker's page on which the user turns the product's features on for a browser,
// with the parameters that tell the page who is asking. A failure leaves `url` alone.
HRESULT BuildPortalLinkUrl(std::wstring& url, BrowserType browser) noexcept;

}  // namespace vo
