// Whether a window gets a search box, from the user's values and those that the installer left.
#pragma once

#include <cstdint>
#include <optional>

#include "sdk/host/BrowserType.h"

namespace vo {

struct StoredDword {
  std::optional<uint32_t> value;
  // As opposed to missing.
  bool unreadable = false;
};

struct UserSearchBoxValues {
  std::optional<uint32_t> enable;
  // From before each browser had a value of its own.
  StoredDword show;
  StoredDword showInIE;
  StoredDword showInChrome;
};

struct InstalledSearchBoxValues {
  std::optional<uint32_t> disable;
  std::optional<uint32_t> visible;
};

struct SearchBoxDecision {
  bool enabled = false;
  bool show = false;

  bool operator==(const SearchBoxDecision&) const = default;
};

// Nothing when the user's values cannot be read or do not fit together. `installed` is given when
// it is to overrule the user.
[[nodiscard]] std::optional<SearchBoxDecision> ChooseSearchBox(
    BrowserType browser, const UserSearchBoxValues& user,
    const std::optional<InstalledSearchBoxValues>& installed) noexcept;

}  // namespace vo
