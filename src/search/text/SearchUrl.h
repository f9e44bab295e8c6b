// Recognising the results pages of the large search engines by their address.
#pragma once

#include <cstdint>
#include <string_view>

namespace vo {

enum class SearchEngineKind : uint32_t {
  kEngineNone = 0,
  kEngineMicrosoft = 1,
  kEngineRud = 2,
  kEngineYahoo = 3,
  kEngineGoogle = 4,
};

struct SearchUrlClass {
  SearchEngineKind kind = SearchEngineKind::kEngineNone;  // of a results page only
  bool isEngineHost = false;
  // On such a page only the input named "p" holds the terms.
  bool isShortYahooQuery = false;

  bool operator==(const SearchUrlClass&) const = default;
};

// `flag` is the one of the page-address event.
[[nodiscard]] SearchUrlClass ClassifySearchUrl(std::wstring_view address, bool flag);

// Google's translation form has a query, but no search terms.
[[nodiscard]] bool IsLanguageToolsUrl(std::wstring_view address) noexcept;

}  // namespace vo
