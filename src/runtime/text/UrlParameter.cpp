#include "runtime/text/UrlParameter.h"

#include "support/Encoding.h"
#include "support/Url.h"

namespace vo {
namespace {

// These mean nothing inside a parameter's value, so the servers get them as they are. "&", "="
// and "+" are escaped with the rest, so that a target cannot add parameters of its own.
constexpr std::string_view kPlainCharacters = ":@!$()*,";

size_t FirstCharacterLength(std::wstring_view text) noexcept {
  size_t length = 0;
  (void)ReadCodePoint(text, length);
  return length;
}

}  // namespace

std::wstring EncodeUrlParameter(std::wstring_view text, size_t reserved) {
  text = text.substr(0, text.find(L'\0'));
  std::wstring escaped;
  while (!text.empty()) {
    const size_t length = FirstCharacterLength(text);
    // Escaped as UTF-8, which holds every character, and taken whole, so that no escape is cut.
    const std::wstring character = PercentEncode(text.substr(0, length), kPlainCharacters);
    if (reserved + escaped.size() + character.size() > kLongestProductUrl) break;
    escaped += character;
    text.remove_prefix(length);
  }
  return escaped;
}

}  // namespace vo
