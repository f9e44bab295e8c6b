#pragma once

#include <string>
#include <string_view>

namespace vo {

// The header line, with its CR LF, that names the page from which a site report is opened. Empty
// when none is to be sent: for the browser's and the product's own pages, and for an address that
// could break out of the line. A user name and password are never passed on.
[[nodiscard]] std::wstring BuildRefererHeader(std::wstring_view pageUrl,
                                              std::wstring_view blockPageBaseUrl);

// The address without the user name and password that it may carry. One that does not parse as an
// address, such as a bare host name, stays as it is.
[[nodiscard]] std::wstring WithoutCredentials(std::wstring_view url);

}  // namespace vo
