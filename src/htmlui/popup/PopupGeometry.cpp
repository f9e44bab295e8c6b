#include "htmlui/popup/PopupGeometry.h"

#include <algorithm>

#include "htmlui/WindowQueries.h"
#include "htmlui/popup/PopupTraits.h"

namespace vo {
namespace {

constexpr LONG kAnchorShift = 5;

POINT AlignedCorner(const RECT& anchor, PopupAlignment alignment, SIZE size) noexcept {
  const LONG centeredX = CenterOf(anchor).x - size.cx / 2;
  const LONG centeredY = CenterOf(anchor).y - size.cy / 2;
  switch (alignment) {
    case kPopupAlignLeft: return {anchor.left, anchor.bottom};
    case kPopupAlignRight: return {anchor.right - size.cx, anchor.bottom};
    case kPopupAlignBeside: return {anchor.right, centeredY};
    case kPopupAlignAbove: return {centeredX, anchor.top - size.cy};
    default: return {centeredX, anchor.bottom};
  }
}

}  // namespace

RECT AnchorInOwner(const RECT& anchorOnScreen, POINT ownerCorner) noexcept {
  return Moved(anchorOnScreen, -ownerCorner.x - kAnchorShift, -ownerCorner.y);
}

RECT PlaceAtAnchor(const PopupLayout& layout, SIZE size, LONG ownerLeft,
                   LONG desktopRight) noexcept {
  const RECT anchor = Moved(layout.anchor, ownerLeft, layout.ownerCorner.y);
  const bool flips = TraitsOf(layout.kind).flipsAtScreenEdge &&
                     layout.alignment == kPopupAlignLeft && anchor.left + size.cx > desktopRight;
  const POINT corner = AlignedCorner(anchor, flips ? kPopupAlignRight : layout.alignment, size);
  return Moved(MakeRect(corner, size), layout.offset.x, layout.offset.y);
}

std::optional<RECT> PlaceInContentArea(const RECT& area, PopupAlignment alignment,
                                       SIZE size) noexcept {
  if (Width(area) < size.cx / 2 || Height(area) < size.cy / 2) return std::nullopt;
  const LONG width = std::min(size.cx, Width(area));
  const LONG left = alignment == kPopupAlignLeft ? area.left : area.right - width;
  return MakeRect({left, area.top}, {width, Height(area)});
}

RECT AvoidScrollBar(const RECT& popup, const RECT& content, LONG barWidth,
                    bool barIsLeft) noexcept {
  if (popup.right == content.right) return Moved(popup, -barWidth, 0);
  if (barIsLeft && popup.left == content.left) return Moved(popup, barWidth, 0);
  return popup;
}

}  // namespace vo
