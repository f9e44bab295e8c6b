#include "runtime/text/UrlParameter.h"

#include "support/Encoding.h"
#include "support/Url.h"

namespace vo {
namespace {

// These mean nothing inside a parameter's value, so the servers get them as they are.
constexpr std::string_view kPlainCharacters = ":@!$()*,";

size_t FirstCharacterLength(std::wstring_view text) noexcept {
  return text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1;
}

}  // namespace

std::wstring EncodeUrlParameter(std::wstring_view text, size_t reserved) {
  std::wstring escaped;
  while (!text.empty()) {
    const size_t length = FirstCharacterLength(text);
    const std::wstring character = PercentEncode(text.substr(0, length), kPlainCharacters);
    if (reserved + escaped.size() + character.size() > kLongestProductUrl) break;
    escaped += character;
    text.remove_prefix(length);
  }
  return escaped;
}

}  // namespace vo
