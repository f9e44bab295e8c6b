#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vo {

// Room for a host name and its terminator.
using UnescapeBuffer = std::array<char, 256>;

// Strict, unlike PercentDecode: nothing for a broken escape, an escaped zero, or a result that does
// not fit. The answer is a view into the buffer.
[[nodiscard]] std::optional<std::string_view> UnescapeUrlBytes(std::string_view source,
                                                               UnescapeBuffer& buffer) noexcept;

using UnescapedText = std::array<wchar_t, 256>;

// The same for wide text, whose escapes are read as UTF-8. Nothing for empty text, and then the
// destination is left as it was. It is called for each address that a window shows, so a text of
// an ordinary length is worked on without the heap.
[[nodiscard]] std::optional<std::wstring_view> UnescapeUrl(std::wstring_view source,
                                                           UnescapedText& destination) noexcept;

}  // namespace vo
