#include "controller/blocking/BlockPageFiller.h"
#include "runtime/resources/LocalizedResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class BlockPageFiller : public HostTest {
 protected:
  BlockPageFiller() : HostTest{kBrowserTypeFirefox} {
    m_window.id = Window().Id();
    m_window.host = UIHost();
    m_window.browser = &Window().Browser();
    m_window.siteInfo = &Window().SiteInformation();
  }

  // The page as the browser shows it before the window has written anything into it.
  IBrowserDocument& OpenPage(const wchar_t* pageName) {
    EXPECT_EQ(Window().Browser().NavigateToResource(GetLocalizedResourceModule(),
                                                    GetLocalizedResourceModulePath().c_str(),
                                                    pageName, kNavigateSameWindow, false),
              S_OK);
    RunPending();
    return *Window().Tab().Page().Get();
  }

  std::wstring Attribute(std::wstring_view id, std::wstring_view name) {
    return Window().Page().Attribute(id, name).value_or(L"(none)");
  }

  CWindowServices m_window;
  CInstanceSettings m_settings{m_window};
  CDisplayUrlMaker m_displayUrls{m_window};
  CSiteRater m_rater{m_window, m_settings};
  CBlockPageFiller m_filler{m_window, m_settings, m_displayUrls, m_rater};
};

TEST_F(BlockPageFiller, LinksTheIssueReportAlsoAsTheWindowsFirstUseOfTheStore) {
  Settings().SetString(L"WZK\\QVO\\SBWZK\\LurewisePIIFormProtection", L"ReportIssueURL",
                       L"https://r.example/?u=");
  IBrowserDocument& page = OpenPage(L"PIIFORMSUSPREDIRECT.HTML");
  const uint32_t before = probe::CallCount("host.SetPageAttribute");
  EXPECT_EQ(m_filler.FillBlockPage(page, L"http://site.example/"), S_OK);
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"href"), L"javascript:void(0);");
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"onclick"),
            L"javascript:window.open('https://r.example/?u=http:%2F%2Fsite.example%2F',"
            L"'lurewise_issue');return false;");

  // The link's two writes come last; without the first the link gets no script.
  const uint32_t writes = probe::CallCount("host.SetPageAttribute") - before;
  IBrowserDocument& again = OpenPage(L"PIIFORMSUSPREDIRECT.HTML");
  probe::Fail("host.SetPageAttribute", {.skip = writes - 2, .times = 1});
  EXPECT_EQ(m_filler.FillBlockPage(again, L"http://site.example/"), E_FAIL);
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"onclick"), L"(none)");
}

TEST_F(BlockPageFiller, ShowsASuspectFormsReasonsOrSaysWhyItHasNone) {
  IBrowserDocument& page = OpenPage(L"PIIFORMSUSPREDIRECT.HTML");
  const auto view = [&] {
    return standin::AttributeOf(*Window().Page().FindByTag(L"body"), L"view");
  };
  m_filler.FillSiteAgeView(page);
  EXPECT_EQ(view(), L"default");
  EXPECT_THAT(Traces(), testing::Contains(testing::EndsWith(L"have no saved m_spPIIReason")));

  Window().SiteInformation().SetVerdict(VerdictNamed("pii-form"));
  ASSERT_EQ(m_rater.KeepPiiReason(kRatingPIIFormSuspicious), S_OK);
  m_filler.FillSiteAgeView(page);
  EXPECT_EQ(view(), L"showsitepoplowsiteagenew");

  probe::Fail("host.ReadRating");
  m_filler.FillSiteAgeView(page);
  EXPECT_EQ(view(), L"default");
  EXPECT_THAT(Traces(), testing::Contains(testing::EndsWith(
                            L"could not get a reason code from saved m_spPIIReason")));
}

}  // namespace
}  // namespace vo
