#pragma once

#include <string>

#include "sdk/host/BrowserEvents.h"

namespace vo {

// The terms in the search field of the page, when the update is that of a search engine's results
// page. Empty for any other.
[[nodiscard]] std::wstring SyncFromSearchPage(IPageUrlUpdateEvent& event);

}  // namespace vo
