#include "search/text/SuggestionMarkup.h"

#include <algorithm>

#include "support/Encoding.h"
#include "support/Format.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr std::wstring_view kItemName = L"voSBSuggestion";

// Far more than a line shows, and little enough to lay out at once whatever the server sends.
constexpr size_t kLongestLabel = 256;

size_t MatchedLength(std::wstring_view word, const std::vector<std::wstring_view>& queryWords) {
  size_t longest = 0;
  for (const std::wstring_view queryWord : queryWords) {
    if (word.starts_with(queryWord)) longest = std::max(longest, queryWord.size());
  }
  return longest;
}

// Never half of a character.
std::wstring_view LabelText(std::wstring_view suggestion) {
  size_t length = std::min(suggestion.size(), kLongestLabel);
  if (length < suggestion.size() && IsHighSurrogate(suggestion[length - 1])) --length;
  return suggestion.substr(0, length);
}

std::wstring BuildLabel(std::wstring_view text, std::wstring_view query) {
  const std::vector<std::wstring_view> queryWords = Split(query, L' ');
  std::wstring label;
  while (!text.empty()) {
    const std::wstring_view word = text.substr(0, std::min(text.find(L' '), text.size() - 1) + 1);
    const size_t matched = MatchedLength(word, queryWords);
    if (matched > 0) {
      label += Format(LR"(<SPAN class="voSBTextHighlighted">{}</SPAN>)",
                      EscapeHtml(word.substr(0, matched)));
    }
    label += EscapeHtml(word.substr(matched));
    text.remove_prefix(word.size());
  }
  return label;
}

}  // namespace

std::wstring SuggestionElementId(size_t index) { return Format(L"{}{}", kItemName, index); }

std::wstring BuildItemHtml(std::wstring_view suggestion, size_t index, std::wstring_view query,
                           std::optional<size_t> selected) {
  const std::wstring_view itemClass = !selected ? L"" : selected == index ? L"1" : L"0";
  return Format(
      LR"(<DIV id="{}" type="suggestion" class="{}"><A href="{}" class="{}">{}</A></DIV>)",
      SuggestionElementId(index), itemClass, EscapeHtml(suggestion), kItemName,
      BuildLabel(LabelText(suggestion), query));
}

}  // namespace vo
