// The address under which Internet Explorer knows the product's search provider.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/host/BrowserWindow.h"

namespace vo {

// The pattern with the product's values, and the ending for that version of Internet Explorer. A
// user who has no born date yet gets today's. E_FAIL without a pattern.
[[nodiscard]] HRESULT BuildIESearchUrl(std::wstring_view pattern, uint32_t majorVersion,
                                       std::wstring& url);

// Where the provider is the default, replaces the address that an older version has registered. It
// is tried once for each user, whatever comes of it.
HRESULT RefreshIESearchUrlOnce(IBrowserWindow* browser) noexcept;

}  // namespace vo
