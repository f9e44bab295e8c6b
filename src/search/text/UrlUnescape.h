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

// The same for wide text, whose escapes are read as UTF-8. Nothing for empty text.
[[nodiscard]] std::optional<std::wstring> UnescapeUrl(std::wstring_view source);

}  // namespace vo
