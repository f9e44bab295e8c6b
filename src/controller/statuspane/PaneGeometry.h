// Where the status pane goes. Everything is in screen coordinates.
#pragma once

#include <windows.h>

namespace vo {

struct PanePlacement {
  POINT origin{};
  bool opensUpwards = false;
  // From the pane's left edge to that of its arrow.
  int arrowOffset = 0;
};

// `button` is the top left corner of the status button. The pane stays at `proposed` as far as the
// work area allows, and its arrow points at the middle of the button.
[[nodiscard]] PanePlacement PlaceAtButton(POINT proposed, SIZE pane, POINT button, int buttonWidth,
                                          const RECT& workArea) noexcept;

// Without a button, the pane hangs from one end of the page's top edge.
[[nodiscard]] POINT PlaceAtPageEdge(int proposedY, SIZE pane, const RECT& edge, bool rightAligned,
                                    const RECT& workArea) noexcept;

}  // namespace vo
