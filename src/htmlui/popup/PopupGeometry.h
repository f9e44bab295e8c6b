// Where a pop-up goes, as functions of plain values.
#pragma once

#include <windows.h>

#include <optional>

#include "sdk/Popup.h"

namespace vo {

// What is settled when a pop-up is created.
struct PopupLayout {
  PopupKind kind = kPopupKindToolbarPanel;
  PopupAlignment alignment = kPopupAlignCenter;
  POINT offset{};
  POINT ownerCorner{};  // The owner's top left on the screen, at that time.
  RECT anchor{};        // As AnchorInOwner gives it.
};

// Relative to the owner's corner, and five pixels further left: clients allow for those.
[[nodiscard]] RECT AnchorInOwner(const RECT& anchorOnScreen, POINT ownerCorner) noexcept;

// The pop-up follows its owner sideways, but keeps the height at which it was created.
[[nodiscard]] RECT PlaceAtAnchor(const PopupLayout& layout, SIZE size, LONG ownerLeft,
                                 LONG desktopRight) noexcept;

// Along one side of the area, at its full height. Nothing when not even half the pop-up would fit.
[[nodiscard]] std::optional<RECT> PlaceInContentArea(const RECT& area, PopupAlignment alignment,
                                                     SIZE size) noexcept;

// Moves a pop-up that touches the edge of the page off the page's scroll bar.
[[nodiscard]] RECT AvoidScrollBar(const RECT& popup, const RECT& content, LONG barWidth,
                                  bool barIsLeft) noexcept;

}  // namespace vo
