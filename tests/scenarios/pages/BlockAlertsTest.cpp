#include "platform/host/desktop/BrowserFrame.h"
#include "platform/html/driver/LiveDocument.h"
#include "tests/scenarios/pages/PageScenario.h"

namespace vo {
namespace {

using standin::CLiveDocument;
using standin::CWhenShown;

class BlockAlertsOnDesktop : public PageScenario {
 protected:
  // Answers the title of the alert that the visit brings up.
  std::wstring VisitAndPress(
      const wchar_t* url, const char* button, const std::function<void()>& meanwhile = [] {}) {
    std::wstring title;
    const CWhenShown user{L"ALERTDLG", [&](const CLiveDocument& alert) {
                            title = alert.Text("alert_title");
                            meanwhile();
                            EXPECT_TRUE(alert.Click(button));
                          }};
    Window().Visit(url);
    EXPECT_TRUE(user.HasRun());
    return title;
  }

  void StartChromeWithoutPages() {
    Start(kBrowserTypeChrome, "known-bad");
    Host().Profile().blocksByConfirmation = true;
  }
};

TEST_F(BlockAlertsOnDesktop, ChromeWithoutPagesAsksAndNoMeansViewAnyway) {
  StartChromeWithoutPages();
  EXPECT_THAT(VisitAndPress(kSite, "btn_yes"), HasSubstr(kSite));
  EXPECT_EQ(Window().Url(), L"about:blank");
  EXPECT_EQ(Colour(), L"Red");

  VisitAndPress(kSite, "btn_no");
  EXPECT_EQ(Window().Url(), kSite);
  EXPECT_EQ(Counters(), L"BadViewed=1 SitesProtected=2");
}

TEST_F(BlockAlertsOnDesktop, NoSiteCanAnswerInTheUsersPlace) {
  StartChromeWithoutPages();
  VisitAndPress(kSite, "btn_yes");
  Window().Visit(kChromeViewAnywayLink);
  EXPECT_EQ(Window().Url(), kChromeViewAnywayLink);
}

TEST_F(BlockAlertsOnDesktop, AnAnswerIsVoidOnceTheTabHasMovedOn) {
  StartChromeWithoutPages();
  VisitAndPress(kSite, "btn_no", [&] { Window().Visit(kOtherSite); });
  EXPECT_EQ(Window().Url(), kOtherSite);
}

TEST_F(BlockAlertsOnDesktop, AViewAnywayThatCannotSetOutLeavesTheBlock) {
  StartChromeWithoutPages();
  VisitAndPress(kSite, "btn_no", [] { probe::Fail("host.Navigate", {.times = 1}); });
  EXPECT_EQ(Window().Url(), L"about:blank");
  EXPECT_THAT(VisitAndPress(kSite, "btn_yes"), HasSubstr(kSite));
  EXPECT_EQ(Window().Url(), L"about:blank");
}

TEST_F(BlockAlertsOnDesktop, TheWindowMayBeStoppedWhileTheQuestionIsOpen) {
  StartChromeWithoutPages();
  VisitAndPress(kSite, "btn_yes", [&] { Host().Module()->StopInstance(Window().Id()); });
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlSiteRating));
}

TEST_F(BlockAlertsOnDesktop, AFileThatAttacksTheBrowserGetsANoticeAndNoWayBack) {
  standin::Verdict verdict = VerdictNamed("browser-attack");
  verdict.culpritUrl = L"file:///C:/Downloads/invoice.html";
  Start(kBrowserTypeIE, verdict);
  VisitAndPress(kSite, "btn_ok");
  EXPECT_EQ(Window().Url(), L"about:blank");
  EXPECT_THAT(probe::Records("host.NavigateToResource"), IsEmpty());
  EXPECT_EQ(Counters(), L"SitesProtected=1");
}

TEST_F(BlockAlertsOnDesktop, AThreatThatIsNotBlockedOpensThePane) {
  Features().SetAttribute(FEATID_WebProtection, 6, false);
  Start(kBrowserTypeIE, "safe");
  const standin::CBrowserFrame frame{Host(), Window()};
  const auto paneOpensFor = [&](const char* verdict) {
    Rate(VerdictNamed(verdict));
    Window().Visit(kSite);
    return CLiveDocument::WaitFor(L"SiteRatingPane", 500ms).has_value();
  };
  EXPECT_TRUE(paneOpensFor("page-bad"));
  EXPECT_FALSE(paneOpensFor("page-bad")) << "once for each address";
  EXPECT_TRUE(paneOpensFor("browser-warning"));
  EXPECT_TRUE(paneOpensFor("browser-warning"));
}

TEST_F(BlockAlertsOnDesktop, InternetExplorerWarnsAgainOfASecondPageThatCompletesEarly) {
  Features().SetAttribute(FEATID_WebProtection, 6, false);
  SetWindow(StartHost().OpenWindow());
  const standin::CBrowserFrame frame{Host(), Window()};
  Rate(VerdictNamed("page-bad"));
  Window().Visit(kSite);

  const auto paneOpensAgain = [&] {
    standin::CTab& tab = Window().Tab();
    tab.Raise<INewNavigationEvent>({.url = kSite, .flag = false});
    tab.Raise<IBeforeNavigateEvent>({.url = kSite});
    tab.Raise<IDocumentCompleteEvent>({.url = kSite});
    tab.Raise<INavigateCompleteEvent>({.url = kSite});
    RunPending();
    tab.Raise<IDocumentCompleteEvent>({.url = kSite});
    RunPending();
    return CLiveDocument::WaitFor(L"SiteRatingPane", 500ms).has_value();
  };
  EXPECT_TRUE(paneOpensAgain());
  EXPECT_FALSE(paneOpensAgain()) << "the third page";
}

}  // namespace
}  // namespace vo
