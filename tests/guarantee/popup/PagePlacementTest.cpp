#include <array>

#include "guarantee/popup/PagePlacement.h"
#include "runtime/host/BrowserWindows.h"
#include "tests/guarantee/GuaranteeTest.h"
#include "tests/support/MonitorDpi.h"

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

TEST_F(GuaranteePlacementOnDesktop, OnlyTheTileRisesAtMediumDpiOfTheBrowsersMonitor) {
  const BGXWindow window{Window().Id(), UIHost(), &Window().Toolbar(), Browser()};
  const LONG bottom = PlaceOfferPage(window).anchor.bottom;
  const struct {
    int browserDpi;
    int screenDpi;
    LONG lift;
  } cases[] = {{96, 96, 0}, {120, 96, 7}, {96, 120, 0}, {144, 120, 0}};
  for (const auto& [browserDpi, screenDpi, lift] : cases) {
    SCOPED_TRACE(browserDpi);
    const CMonitorDpi dpi{OwnerWindowOf(Browser()), browserDpi, screenDpi};
    EXPECT_EQ(PlaceTile(window).anchor.bottom, bottom - lift);
    EXPECT_EQ(PlaceOfferPage(window).anchor.bottom, bottom);
  }
}

}  // namespace
}  // namespace vo
