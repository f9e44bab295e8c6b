// The user's record of where the product's search provider and home page are the defaults.
#pragma once

#include <string_view>

#include "browsers/SearchProviderImpl.h"

namespace vo {

struct DefaultsState {
  bool searchProvider = false;
  bool homePage = false;
};

// Whether the configured address, less its scheme, occurs in the home page, in any case.
[[nodiscard]] bool MatchesConfiguredHomePage(std::wstring_view configured,
                                             std::wstring_view homePage);

// E_FAIL when either cannot be found out.
[[nodiscard]] HRESULT ReadDefaultsState(IBrowserWindow& browser, ISearchProvider& providers,
                                        DefaultsState& state);

// Changes this browser's bit alone. A user whose search record cannot be read has nothing written;
// one who has no search key at all has only the home page's record kept.
[[nodiscard]] HRESULT WriteDefaultsState(BrowserType browser, DefaultsState state) noexcept;

}  // namespace vo
