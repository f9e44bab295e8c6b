#include "controller/statuspane/PaneGeometry.h"

#include <algorithm>

namespace vo {
namespace {

constexpr LONG kArrowMargin = 2;

// The document keeps room for an arrow, which a pane without one moves up into.
constexpr LONG kArrowRoom = 14;

}  // namespace

PointedPlacement PlaceAtButton(POINT proposed, SIZE pane, POINT button, int buttonWidth,
                               const RECT& workArea) noexcept {
  const RECT anchor{button.x, button.y, button.x + buttonWidth, button.y};
  return PlacePointedPopup(proposed, pane, anchor, workArea, kArrowMargin);
}

POINT PlaceAtPageEdge(int proposedY, SIZE pane, const RECT& edge, bool rightAligned,
                      const RECT& workArea) noexcept {
  const LONG x = rightAligned ? edge.right - pane.cx : edge.left;
  const LONG y = proposedY - kArrowRoom;
  return {x + pane.cx >= workArea.right ? workArea.right - pane.cx : std::max(x, workArea.left),
          y + pane.cy > workArea.bottom ? edge.top - pane.cy : y};
}

}  // namespace vo
