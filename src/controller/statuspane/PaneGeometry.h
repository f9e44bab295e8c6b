// Where the status pane goes. Everything is in screen coordinates.
#pragma once

#include <windows.h>

#include "htmlui/popup/PointedPlacement.h"

namespace vo {

// `button` is the top left corner of the status button. The pane stays at `proposed` as far as the
// work area allows, and its arrow points at the middle of the button.
[[nodiscard]] PointedPlacement PlaceAtButton(POINT proposed, SIZE pane, POINT button,
                                             int buttonWidth, const RECT& workArea) noexcept;

// Without a button, the pane hangs from one end of the page's top edge.
[[nodiscard]] POINT PlaceAtPageEdge(int proposedY, SIZE pane, const RECT& edge, bool rightAligned,
                                    const RECT& workArea) noexcept;

}  // namespace vo
