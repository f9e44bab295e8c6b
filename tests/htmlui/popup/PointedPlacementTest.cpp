#include <tuple>

#include <gtest/gtest.h>

#include "htmlui/popup/PointedPlacement.h"

namespace vo {
namespace {

// A work area that starts away from the screen's corner, as a second monitor's does.
constexpr RECT kWorkArea{100, 50, 1100, 750};
constexpr SIZE kPopup{300, 200};

TEST(PointedPlacement, KeepsThePopupInTheWorkAreaAndItsArrowOnTheAnchor) {
  struct Case {
    RECT anchor;
    LONG arrowMargin;
    std::tuple<LONG, LONG, bool, int> expected;  // left, top, opens upwards, arrow offset
  };
  const Case cases[] = {
      {{600, 300, 640, 324}, 2, {595, 324, false, 15}},
      // At the left edge the arrow stops short of the corner.
      {{100, 300, 140, 324}, 2, {100, 324, false, 10}},
      {{90, 300, 130, 324}, 2, {100, 324, false, 2}},
      {{90, 300, 130, 324}, 6, {100, 324, false, 6}},
      // At the right edge the pop-up ends with the work area.
      {{1060, 300, 1100, 324}, 2, {800, 324, false, 270}},
      {{1090, 300, 1130, 324}, 2, {800, 324, false, 278}},
      {{1090, 300, 1130, 324}, 6, {800, 324, false, 274}},
      // At the bottom it opens upwards once it no longer fits, and then ends at the anchor's top.
      {{600, 526, 640, 550}, 2, {595, 550, false, 15}},
      {{600, 527, 640, 551}, 2, {595, 327, true, 15}},
      {{600, 500, 640, 600}, 2, {595, 300, true, 15}},
      {{600, 50, 640, 74}, 2, {595, 74, false, 15}},
      {{1060, 680, 1100, 720}, 2, {800, 480, true, 270}},
      {{90, 680, 130, 720}, 2, {100, 480, true, 2}},
  };
  for (const auto& [anchor, arrowMargin, expected] : cases) {
    // Where the pop-up window puts a pop-up that is aligned with the anchor's left edge.
    const POINT proposed{anchor.left - 5, anchor.bottom};
    const PointedPlacement placed =
        PlacePointedPopup(proposed, kPopup, anchor, kWorkArea, arrowMargin);
    EXPECT_EQ(std::tuple(placed.origin.x, placed.origin.y, placed.opensUpwards, placed.arrowOffset),
              expected)
        << "anchor " << anchor.left << "," << anchor.top << " margin " << arrowMargin;
  }
}

}  // namespace
}  // namespace vo
