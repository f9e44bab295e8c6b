#include "search/text/UrlUnescape.h"

#include <algorithm>
#include <memory>
#include <new>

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

std::optional<std::wstring_view> UnescapeUrl(std::wstring_view source,
                                             UnescapedText& destination) noexcept {
  size_t length = 0;
  char encoded[4];
  for (size_t at = 0; at < source.size();) length += EncodeUtf8(ReadCodePoint(source, at), encoded);
  if (length == 0) return std::nullopt;

  // Room on the stack for the longest address that a browser takes, with its terminator.
  std::array<char, 2084> local;
  std::unique_ptr<char[]> large;
  char* utf8 = local.data();
  if (length + 1 > local.size()) {
    large.reset(new (std::nothrow) char[length + 1]);
    if (!large) return std::nullopt;
    utf8 = large.get();
  }
  char* out = utf8;
  for (size_t at = 0; at < source.size();) {
    const size_t size = EncodeUtf8(ReadCodePoint(source, at), encoded);
    out = std::copy_n(encoded, size, out);
  }
  *out = '\0';

  UnescapeBuffer bytes;
  const std::optional<std::string_view> unescaped = UnescapeUrlBytes({utf8, length}, bytes);
  if (!unescaped) return std::nullopt;
  // Fits: no UTF-8 sequence gives more units than it has bytes.
  const size_t units = DecodeUtf8(*unescaped, destination.data());
  destination[units] = L'\0';
  return std::wstring_view{destination.data(), units};
}

}  // namespace vo
