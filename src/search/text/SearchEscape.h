#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo {

// Escapes typed text for the partner's addresses; nothing when it would not fit an address.
//
// The partner also gets the text tidied as if it were an address itself: what precedes the first
// colon in lower case, backslashes after it as slashes, and "." and ".." segments resolved.
[[nodiscard]] std::optional<std::wstring> EscapeForAddress(std::wstring_view text);

// The same for a search, whose terms come back in a page and so lose their angle brackets first.
[[nodiscard]] std::optional<std::wstring> EscapeSearchTerms(std::wstring_view text);

}  // namespace vo
