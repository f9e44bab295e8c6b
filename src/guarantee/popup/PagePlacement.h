// Where the feature's pages go. An anchor is in screen coordinates.
#pragma once

#include <windows.h>

#include "guarantee/BGXWindow.h"
#include "sdk/Popup.h"

namespace vo {

struct PagePlacement {
  RECT anchor{};
  PopupKind kind = kPopupKindNotification;
  PopupAlignment alignment = kPopupAlignLeft;
  int offsetX = 5;
  int offsetY = 1;
};

// Under the button, or along the top of the browser when the button cannot be found.
[[nodiscard]] PagePlacement PlaceOfferPage(const BGXWindow& window) noexcept;
[[nodiscard]] PagePlacement PlaceTile(const BGXWindow& window) noexcept;

// A little above the middle of the page.
HRESULT PlaceNotification(const BGXWindow& window, PagePlacement& placement) noexcept;

// Whether none of the product's pop-ups and dialogs exists, in any process.
[[nodiscard]] bool NoOtherProductWindowOpen() noexcept;

}  // namespace vo
