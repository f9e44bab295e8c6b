#include <gtest/gtest.h>

#include "htmlui/popup/PopupGeometry.h"
#include "tests/htmlui/Rectangles.h"

namespace vo {
namespace {

constexpr POINT kOwner{40, 60};
constexpr SIZE kSize{201, 101};
constexpr LONG kDesktopRight = 1000;

PopupLayout LayoutAt(const RECT& anchor, PopupKind kind, PopupAlignment alignment) {
  return {kind, alignment, {}, kOwner, AnchorInOwner(anchor, kOwner)};
}

TEST(PopupGeometry, PlacesEachAlignmentFivePixelsLeftOfTheAnchor) {
  const struct {
    PopupAlignment alignment;
    RECT expected;
  } cases[] = {
      {kPopupAlignLeft, {295, 231, 496, 332}},   {kPopupAlignCenter, {220, 231, 421, 332}},
      {kPopupAlignRight, {145, 231, 346, 332}},  {kPopupAlignBeside, {346, 165, 547, 266}},
      {kPopupAlignAbove, {220, 99, 421, 200}},   {PopupAlignment{0}, {220, 231, 421, 332}},
      {PopupAlignment{9}, {220, 231, 421, 332}},
  };
  for (const auto& [alignment, expected] : cases) {
    const PopupLayout layout = LayoutAt({300, 200, 351, 231}, kPopupKindToolbarPanel, alignment);
    EXPECT_EQ(PlaceAtAnchor(layout, kSize, kOwner.x, kDesktopRight), expected)
        << static_cast<UINT>(alignment);
  }
}

TEST(PopupGeometry, OnlyPanelsNotificationsAndOffersFlipAtTheEdgeOfTheScreen) {
  const auto leftOf = [](LONG anchorLeft, UINT kind, PopupAlignment alignment) {
    PopupLayout layout = LayoutAt({anchorLeft, 0, anchorLeft + 50, 30}, PopupKind{kind}, alignment);
    layout.offset = {20, 0};
    return PlaceAtAnchor(layout, kSize, kOwner.x, kDesktopRight).left;
  };
  for (UINT kind = 0; kind <= 15; ++kind) {
    const bool flips = kind == 2 || kind == 5 || kind == 14;
    EXPECT_EQ(leftOf(805, kind, kPopupAlignLeft), flips ? 669 : 820) << kind;
    EXPECT_EQ(leftOf(804, kind, kPopupAlignLeft), 819) << "just fits without the offset: " << kind;
    EXPECT_EQ(leftOf(950, kind, kPopupAlignCenter), 890) << kind;
  }
}

TEST(PopupGeometry, AddsTheOffsetsAndFollowsItsOwnerSideways) {
  PopupLayout layout = LayoutAt({300, 200, 351, 231}, kPopupKindDropDown, kPopupAlignLeft);
  layout.offset = {5, -1};
  EXPECT_EQ(PlaceAtAnchor(layout, kSize, kOwner.x + 100, kDesktopRight),
            (RECT{400, 230, 601, 331}));
}

TEST(PopupGeometry, FillsOneSideOfTheContentAreaWhenHalfOfItFits) {
  const struct {
    RECT area;
    PopupAlignment alignment;
    std::optional<RECT> expected;
  } cases[] = {
      {{10, 20, 610, 420}, kPopupAlignLeft, RECT{10, 20, 211, 420}},
      {{10, 20, 610, 420}, kPopupAlignCenter, RECT{409, 20, 610, 420}},
      {{10, 20, 110, 70}, kPopupAlignRight, RECT{10, 20, 110, 70}},
      {{10, 20, 109, 70}, kPopupAlignRight, std::nullopt},
      {{10, 20, 110, 69}, kPopupAlignLeft, std::nullopt},
  };
  for (const auto& [area, alignment, expected] : cases) {
    EXPECT_EQ(PlaceInContentArea(area, alignment, kSize), expected);
  }
}

TEST(PopupGeometry, KeepsOffTheScrollBarOfThePage) {
  constexpr RECT kContent{0, 0, 600, 400};
  constexpr RECT kAtLeft{0, 0, 200, 400};
  EXPECT_EQ(AvoidScrollBar({400, 0, 600, 400}, kContent, 17, false), (RECT{383, 0, 583, 400}));
  EXPECT_EQ(AvoidScrollBar(kAtLeft, kContent, 17, true), (RECT{17, 0, 217, 400}));
  EXPECT_EQ(AvoidScrollBar(kAtLeft, kContent, 17, false), kAtLeft);
}

}  // namespace
}  // namespace vo
