// A pop-up with an arrow that points at its anchor. Everything is in screen coordinates.
#pragma once

#include <windows.h>

#include "htmlui/document/Element.h"

namespace vo {

struct PointedPlacement {
  POINT origin{};
  bool opensUpwards = false;
  // From the pop-up's left edge to that of its arrow.
  int arrowOffset = 0;
};

// The pop-up stays at `proposed` as far as the work area allows. Its arrow points at the middle of
// the anchor, but comes no nearer to a corner than `arrowMargin`.
[[nodiscard]] PointedPlacement PlacePointedPopup(POINT proposed, SIZE popup, const RECT& anchor,
                                                 const RECT& workArea, LONG arrowMargin) noexcept;

void ShowArrow(const CElement& body, const PointedPlacement& placement);

}  // namespace vo
