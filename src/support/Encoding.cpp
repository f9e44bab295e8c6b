#include "support/Encoding.h"

namespace vo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsScalarValue(char32_t value) {
  return value <= kLastCodePoint && !IsHighSurrogate(value) && !IsLowSurrogate(value);
}

// Reads the sequence whose first byte, `lead`, stood before `at`, and moves `at` past it.
char32_t ReadSequence(unsigned char lead, std::string_view bytes, size_t& at) {
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t value = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i, ++at) {
    if (at == bytes.size() || (bytes[at] & 0xC0) != 0x80) return kReplacement;
    value = value << 6 | (bytes[at] & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  return value >= kSmallest[following] && IsScalarValue(value) ? value : kReplacement;
}

}  // namespace

char32_t ReadCodePoint(std::wstring_view text, size_t& at) noexcept {
  const auto unit = static_cast<char32_t>(text[at++]);
  if (IsHighSurrogate(unit) && at < text.size() && IsLowSurrogate(text[at])) {
    return CombineSurrogates(unit, text[at++]);
  }
  // A surrogate without its partner reads as U+FFFD: dropped, it could join the text around it into
  // a word that was not there, and written alone it would not be UTF-8.
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit;
}

size_t EncodeUtf8(char32_t codePoint, char (&bytes)[4]) noexcept {
  constexpr char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  const size_t following = codePoint < 0x80      ? 0
                           : codePoint < 0x800   ? 1
                           : codePoint < 0x10000 ? 2
                                                 : 3;
  bytes[0] = static_cast<char>(kLead[following] | codePoint >> (6 * following));
  for (size_t i = 1; i <= following; ++i) {
    bytes[i] = static_cast<char>(0x80 | (codePoint >> (6 * (following - i)) & 0x3F));
  }
  return following + 1;
}

void AppendUtf8(std::string& bytes, char32_t codePoint) {
  char encoded[4];
  bytes.append(encoded, EncodeUtf8(codePoint, encoded));
}

void AppendUtf8(std::string& bytes, std::wstring_view text) {
  bytes.reserve(bytes.size() + text.size());
  for (size_t at = 0; at < text.size();) AppendUtf8(bytes, ReadCodePoint(text, at));
}

std::string ToUtf8(std::wstring_view text) {
  std::string bytes;
  AppendUtf8(bytes, text);
  return bytes;
}

size_t DecodeUtf8(std::string_view bytes, wchar_t* units) noexcept {
  wchar_t* out = units;
  for (size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    char32_t value = lead < 0x80 ? lead : ReadSequence(lead, bytes, at);
    if (value >= 0x10000) {
      *out++ = static_cast<wchar_t>(0xD800 + ((value - 0x10000) >> 10));
      value = 0xDC00 + (value & 0x3FF);
    }
    *out++ = static_cast<wchar_t>(value);
  }
  return static_cast<size_t>(out - units);
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  text.resize(DecodeUtf8(bytes, text.data()));
  return text;
}

}  // namespace vo
