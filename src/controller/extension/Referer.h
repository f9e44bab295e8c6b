#pragma once

#include <string>
#include <string_view>

namespace vo {

// The header line, with its CR LF, that names the page from which a site report is opened. Empty
// when none is to be sent: for the browser's and the product's own pages, and for an address that
// could break out of the line. A user name and password are never passed on.
[[nodiscard]] std::wstring BuildRefererHeader(std::wstring_view pageUrl,
                                              std::wstring_view blockPageBaseUrl);

}  // namespace vo
