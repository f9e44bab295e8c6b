#include "controller/statuspane/PaneGeometry.h"

#include <algorithm>

namespace vo {
namespace {

constexpr LONG kArrowWidth = 20;
constexpr LONG kArrowMargin = 2;

// The document keeps room for an arrow, which a pane without one moves up into.
constexpr LONG kArrowRoom = 14;

}  // namespace

PanePlacement PlaceAtButton(POINT proposed, SIZE pane, POINT button, int buttonWidth,
                            const RECT& workArea) noexcept {
  const LONG x = std::min(std::max(proposed.x, workArea.left), workArea.right - pane.cx);
  const bool opensUpwards = proposed.y + pane.cy > workArea.bottom;
  const LONG arrow = button.x + buttonWidth / 2 - x - kArrowWidth / 2;
  return {.origin = {x, opensUpwards ? button.y - pane.cy : proposed.y},
          .opensUpwards = opensUpwards,
          .arrowOffset = arrow < kArrowMargin
                             ? kArrowMargin
                             : std::min(arrow, pane.cx - kArrowWidth - kArrowMargin)};
}

POINT PlaceAtPageEdge(int proposedY, SIZE pane, const RECT& edge, bool rightAligned,
                      const RECT& workArea) noexcept {
  const LONG x = rightAligned ? edge.right - pane.cx : edge.left;
  const LONG y = proposedY - kArrowRoom;
  return {x + pane.cx >= workArea.right ? workArea.right - pane.cx : std::max(x, workArea.left),
          y + pane.cy > workArea.bottom ? edge.top - pane.cy : y};
}

}  // namespace vo
