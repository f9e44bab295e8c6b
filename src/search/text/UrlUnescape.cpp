#include "search/text/UrlUnescape.h"

#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {

std::optional<std::string_view> UnescapeUrlBytes(std::string_view source,
                                                 UnescapeBuffer& buffer) noexcept {
  const auto digitAt = [&](size_t at) {
    return at < source.size() ? HexDigitValue(static_cast<unsigned char>(source[at])) : -1;
  };
  size_t length = 0;
  for (size_t at = 0; at < source.size(); ++at) {
    char byte = source[at];
    if (byte == '%') {
      const int high = digitAt(++at);
      const int low = digitAt(++at);
      if (high < 0 || low < 0) return std::nullopt;
      byte = static_cast<char>(high << 4 | low);
    }
    if (byte == '\0' || length == buffer.size() - 1) return std::nullopt;
    buffer[length++] = byte;
  }
  buffer[length] = '\0';
  return std::string_view{buffer.data(), length};
}

std::optional<std::wstring> UnescapeUrl(std::wstring_view source) {
  if (source.empty()) return std::nullopt;
  UnescapeBuffer buffer;
  const std::optional<std::string_view> bytes = UnescapeUrlBytes(ToUtf8(source), buffer);
  if (!bytes) return std::nullopt;
  return FromUtf8(*bytes);
}

}  // namespace vo
