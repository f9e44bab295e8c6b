#pragma once

#include <string>
#include <string_view>

namespace vo {

// The longest address that the product's web pages take.
inline constexpr size_t kLongestProductUrl = 255;

// Escapes the text, up to a zero character if it holds one, for an address whose other parts take
// `reserved` characters. What does not fit is left out, a whole character at a time.
[[nodiscard]] std::wstring EncodeUrlParameter(std::wstring_view text, size_t reserved);

}  // namespace vo
