#include <array>

#include "guarantee/popup/PagePlacement.h"
#include "tests/guarantee/GuaranteeTest.h"

namespace vo {
namespace {

using GuaranteePlacementOnDesktop = GuaranteePagesTest;

std::array<LONG, 4> EdgesOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

TEST_F(GuaranteePlacementOnDesktop, AnOfferHangsFromTheButtonOrElseFromTheTopOfTheBrowser) {
  const BGXWindow window{Window().Id(), UIHost(), &Window().Toolbar(), Browser()};
  ComPtr<IToolbarElement> button;
  RECT buttonRect{};
  ASSERT_EQ(window.toolbar->GetElement(L"voTB_BGX", button.Put()), S_OK);
  ASSERT_EQ(button->GetRect(&buttonRect), S_OK);

  PagePlacement placement = PlaceOfferPage(window);
  EXPECT_EQ(EdgesOf(placement.anchor), EdgesOf(buttonRect));
  EXPECT_EQ(placement.alignment, kPopupAlignLeft);
  EXPECT_EQ(placement.offsetX, 5);

  Host().Profile().toolbarVisible = false;
  probe::Fail("host.GetToolbarElementRect");
  probe::Fail("host.GetRightAlignFlag");
  placement = PlaceOfferPage(window);
  EXPECT_THAT(EdgesOf(placement.anchor), ElementsAre(0, 140, 1024, 141));
  EXPECT_EQ(placement.alignment, kPopupAlignCenter);
  EXPECT_EQ(placement.offsetX, 9);

  // The browser tells its window only when asked again.
  probe::Fail("host.GetOwnerWindow", {.times = 1});
  EXPECT_THAT(EdgesOf(PlaceOfferPage(window).anchor), ElementsAre(0, 140, 1024, 140));
}

}  // namespace
}  // namespace vo
