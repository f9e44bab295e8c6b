#include "controller/instance/SearchBoxDecision.h"

namespace vo {
namespace {

enum class Wish { kNone, kShown, kHidden };

Wish WishOf(uint32_t value) {
  if (value == 0) return Wish::kHidden;
  return value == 1 ? Wish::kShown : Wish::kNone;
}

std::optional<Wish> ReadWish(BrowserType browser, const UserSearchBoxValues& user) {
  if (user.show.unreadable) return std::nullopt;
  if (user.show.value) {
    if (user.showInIE.unreadable || user.showInChrome.unreadable) return std::nullopt;
    if (user.showInIE.value.has_value() != user.showInChrome.value.has_value()) return std::nullopt;
    if (!user.showInIE.value) return WishOf(*user.show.value);
  }
  switch (browser) {
    case kBrowserTypeIE: return WishOf(user.showInIE.value.value_or(0));
    case kBrowserTypeChrome: return WishOf(user.showInChrome.value.value_or(0));
    default: return Wish::kNone;
  }
}

}  // namespace

std::optional<SearchBoxDecision> ChooseSearchBox(
    BrowserType browser, const UserSearchBoxValues& user,
    const std::optional<InstalledSearchBoxValues>& installed) noexcept {
  const std::optional<Wish> wish = ReadWish(browser, user);
  if (!wish) return std::nullopt;

  const bool enabledByUser = user.enable == 1u;
  SearchBoxDecision decision{.enabled = enabledByUser, .show = wish == Wish::kShown};
  if (installed) {
    if (installed->disable) decision.enabled = installed->disable == 0u;
    if (decision.enabled && !enabledByUser && installed->visible) {
      decision.show = installed->visible == 1u;
    }
  }
  if (wish == Wish::kHidden) decision.show = false;
  return decision;
}

}  // namespace vo
