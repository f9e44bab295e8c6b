/*
 * Checks that a random text survives encoding and decoding, and that escaped search terms keep
 * none of the listed special characters.
 */
#include "search/text/SearchEscape.h"
#include "search/text/UrlUnescape.h"
#include "support/Text.h"
#include "support/Url.h"
#include "tests/fuzz/Fuzzer.h"

void vo::Try(std::wstring_view text) {
  Require(FromUtf8(ToUtf8(text)) == text);
  Require(PercentDecode(PercentEncode(text)) == text);
  UnescapedText unescaped;
  // The strict form may decline a text, but when it answers, it must agree with PercentDecode.
  if (const std::optional<std::wstring_view> strict = UnescapeUrl(text, unescaped)) {
    Require(*strict == PercentDecode(text) && strict->size() < UnescapeBuffer{}.size());
  }
  Require(HasNoneOf(EscapeSearchTerms(text).value_or(L""), L" \r\n\"#&<=>?@\\"));
  std::ignore = FillTemplate(text, {L"one", text});
}
