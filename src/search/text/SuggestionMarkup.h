#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo {

inline constexpr size_t kMostSuggestionsShown = 10;

[[nodiscard]] std::wstring SuggestionElementId(size_t index);

// One line of the drop-down. A word of the suggestion is highlighted as far as the longest word of
// the query that it begins with. The suggestion is the server's text, and is written as text.
[[nodiscard]] std::wstring BuildItemHtml(std::wstring_view suggestion, size_t index,
                                         std::wstring_view query, std::optional<size_t> selected);

}  // namespace vo
