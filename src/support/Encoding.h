// Between UTF-16 and UTF-8, without Windows. What is not well-formed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vo {

[[nodiscard]] std::string ToUtf8(std::wstring_view text);
[[nodiscard]] std::wstring FromUtf8(std::string_view bytes);

[[nodiscard]] constexpr bool IsHighSurrogate(char32_t unit) noexcept {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

[[nodiscard]] constexpr bool IsLowSurrogate(char32_t unit) noexcept {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

[[nodiscard]] constexpr char32_t CombineSurrogates(char32_t high, char32_t low) noexcept {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The code point that begins at `at`, which then stands after it. Every conversion of UTF-16 text
// in the library pairs surrogates here, and nowhere else.
[[nodiscard]] char32_t ReadCodePoint(std::wstring_view text, size_t& at) noexcept;

// Writes the UTF-8 form of a code point and answers how many bytes it took, 1 to 4.
size_t EncodeUtf8(char32_t codePoint, char (&bytes)[4]) noexcept;

// Writes the UTF-16 form of `bytes` and answers how many units it took. No sequence gives more
// units than it has bytes, so room for `bytes.size()` units is enough.
size_t DecodeUtf8(std::string_view bytes, wchar_t* units) noexcept;

void AppendUtf8(std::string& bytes, char32_t codePoint);
void AppendUtf8(std::string& bytes, std::wstring_view text);

}  // namespace vo
