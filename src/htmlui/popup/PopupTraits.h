#pragma once

#include "sdk/Popup.h"

namespace vo {

// How the kinds of pop-up differ in being shown. DismissalRules.h has what makes each go away.
struct PopupTraits {
  bool activates = true;
  bool hasShadow = true;
  bool flipsAtScreenEdge = false;
  bool returnsFocus = false;
  bool needsWindowId = false;
  bool needsOwnerInChrome = false;
};

[[nodiscard]] constexpr PopupTraits TraitsOf(PopupKind kind) noexcept {
  switch (kind) {
    case kPopupKindToolbarPanel: return {.flipsAtScreenEdge = true, .returnsFocus = true};
    case kPopupKindHoverPanel: return {.returnsFocus = true};
    case kPopupKindDropDown: return {.activates = false};
    case kPopupKindNotification: return {.activates = false, .flipsAtScreenEdge = true};
    case kPopupKindElementAnchored: return {.hasShadow = false, .needsWindowId = true};
    case kPopupKindHostPanel: return {.needsWindowId = true};
    case kPopupKindFlat: return {.activates = false, .hasShadow = false};
    case kPopupKindOwned: return {.needsOwnerInChrome = true};
    case kPopupKindOfferPage:
      return {.activates = false, .flipsAtScreenEdge = true, .needsOwnerInChrome = true};
    default: return {};
  }
}

}  // namespace vo
