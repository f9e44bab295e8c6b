#include "htmlui/popup/PointedPlacement.h"

#include <algorithm>
#include <cstdlib>

#include "support/Format.h"

namespace vo {
namespace {

constexpr LONG kArrowWidth = 20;

}  // namespace

PointedPlacement PlacePointedPopup(POINT proposed, SIZE popup, const RECT& anchor,
                                   const RECT& workArea, LONG arrowMargin) noexcept {
  const LONG x = std::min(std::max(proposed.x, workArea.left), workArea.right - popup.cx);
  const bool opensUpwards = proposed.y + popup.cy > workArea.bottom;
  const LONG arrow = anchor.left + std::abs(anchor.right - anchor.left) / 2 - x - kArrowWidth / 2;
  return {.origin = {x, opensUpwards ? anchor.top - popup.cy : proposed.y},
          .opensUpwards = opensUpwards,
          .arrowOffset = arrow < arrowMargin
                             ? arrowMargin
                             : std::min(arrow, popup.cx - kArrowWidth - arrowMargin)};
}

void ShowArrow(const CElement& body, const PointedPlacement& placement) {
  body.RemoveAttribute("pointer");
  body.SetAttribute("style", Format(L"foreground-position: {}px {}", placement.arrowOffset,
                                    placement.opensUpwards ? L"bottom" : L"top"));
  body.SetAttribute("pointer", placement.opensUpwards ? L"Bottom" : L"Top");
}

}  // namespace vo
