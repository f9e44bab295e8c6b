// The web addresses that the read-only product configuration holds under names of its own.
#pragma once

#include "sdk/host/BrowserWindow.h"

namespace vo {

inline constexpr wchar_t kLearnMoreLink[] = L"LearnMoreLink";

// Opens the link of that name in a new window. E_FAIL when the configuration has none.
HRESULT OpenConfiguredLink(IBrowserWindow& browser, const wchar_t* name) noexcept;

}  // namespace vo
