#include "search/text/SuggestionMarkup.h"
#include "search/text/SuggestionReply.h"
#include "support/Text.h"
#include "tests/fuzz/Fuzzer.h"

void vo::Try(std::wstring_view text) {
  std::ignore = ParseSuggestionReply(text);
  Require(UnwrapSpans(text).size() <= text.size());

  // Whatever the suggestion and the query, the item has no tags but its own.
  std::wstring item = BuildItemHtml(text, 0, text.substr(0, text.size() / 2), std::nullopt);
  for (const wchar_t* own : {LR"(<DIV id="voSBSuggestion0" type="suggestion" class=""><A href=")",
                             LR"(" class="voSBSuggestion">)",
                             LR"(<SPAN class="voSBTextHighlighted">)", L"</SPAN>", L"</A></DIV>"}) {
    item = ReplaceAll(item, own, L"\n");
  }
  Require(HasNoneOf(item, L"<>\""));
}
