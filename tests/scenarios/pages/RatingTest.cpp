#include "sdk/UIExtension.h"
#include "tests/scenarios/pages/PageScenario.h"
#include "tests/support/RatingRows.h"

namespace vo {
namespace {

class Rating : public PageScenario {
 protected:
  // Writes both switches in one call, so that a table row cannot inherit one of them from the row
  // before.
  void SetSwitches(bool webProtection, bool safeBrowse) {
    Settings().SetDword(Key(L"WebProtection"), L"Enabled", webProtection);
    Settings().SetDword(Key(L"SafeBrowse\\SafeBrowse"), L"Enabled", safeBrowse);
  }

  // Several states look alike, so each is given its number for a text.
  void NumberTheStates() {
    // SetToolbarStatus wants the id of a registered client, so an empty client is registered just
    // to obtain one.
    struct Client final : standin::CStandIn<IUIExtensionClient> {};
    const auto service = Host().Services().Find<IUIExtensionSrvc>(Window().Id());
    UIExtClientId id = 0;
    // A failed ASSERT leaves this helper but not the test that called it, which would then compare
    // against states without numbers.
    ASSERT_EQ(service->RegisterClient(nullptr, MakeObject<Client>().Get(), kUIExtClientKind1, &id),
              S_OK);
    // State 7, for instance, gets the text "7", which is what std::to_wstring(row.state) yields in
    // the table test.
    for (uint32_t state = 0; state < kRatingStateCount; ++state) {
      service->SetToolbarStatus(id, RatingState{state}, kStatusUnchanged,
                                std::to_wstring(state).c_str(), nullptr, nullptr);
    }
  }

  // The page is asked for, and never arrives.
  void BeginVisit(const wchar_t* url) {
    Window().SiteInformation().Rate(url);
    // With no completion event to follow these two, the window stays between its old page and the
    // new one, which is the condition the callers want to look at.
    Window().Tab().Raise<INewNavigationEvent>({.url = url, .flag = false});
    Window().Tab().Raise<IBeforeNavigateEvent>({.url = url});
    RunPending();
  }
};

TEST_F(Rating, EveryVerdictReachesTheToolbar) {
  Start(kBrowserTypeIE, "safe");
  NumberTheStates();
  for (const RatingRow& row : kRatingRows) {
    // A row marked kSafeBrowseOnly gives (false, true) and one marked kWebOnly gives (true,
    // false); a row with neither mark turns both on.
    SetSwitches(row.switches != kSafeBrowseOnly, row.switches != kWebOnly);
    Rate({.level = row.level,
          .flagsA = row.flagsA,
          .flagsB = row.flagsB,
          .fraudLevel = row.fraudLevel,
          .siteLevel = row.siteLevel,
          .shopLevel = row.shopLevel});
    Window().Visit(kSite);
    // The loop variable is a reference into the table, so subtracting the table's start gives the
    // row's index for the message.
    EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), std::to_wstring(row.state))
        << "row " << &row - kRatingRows;
  }
}

TEST_F(Rating, ChromeCallsAnUnknownSiteProtected) {
  Start(kBrowserTypeChrome, "untested");
  Window().Visit(kSite);
  EXPECT_EQ(Colour(), L"Green");
  // The green hangs on web protection: with safe browsing alone left on, the same untested site
  // turns gray.
  SetSwitches(false, true);
  Window().Visit(kSite);
  EXPECT_EQ(Colour(), L"Gray");
}

TEST_F(Rating, WithBothSwitchesOffNothingIsAskedOrBlocked) {
  Start(kBrowserTypeIE, "known-bad");
  SetSwitches(false, false);
  // The count runs on from the browser's start, so it is noted here and compared after the visit
  // instead of being expected to be zero.
  const uint32_t lookups = probe::CallCount("host.GetSiteRating");
  Window().Visit(kSite);
  EXPECT_EQ(Window().Url(), kSite);
  EXPECT_EQ(Colour(), L"Gray");
  EXPECT_EQ(probe::CallCount("host.GetSiteRating"), lookups);
}

TEST_F(Rating, MissingSwitchesMeanWebProtectionAlone) {
  Start(kBrowserTypeIE, "known-bad");
  // Removing the keys differs from storing 0: the known-bad site is still blocked, so web
  // protection counts as on, while the bad page further down stays green, so safe browsing counts
  // as off.
  Settings().DeleteKey(Key(L"WebProtection"));
  Settings().DeleteKey(Key(L"SafeBrowse\\SafeBrowse"));
  Window().Visit(kSite);
  EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  Rate(VerdictNamed("page-bad"));
  Window().Visit(kSite);
  EXPECT_EQ(Colour(), L"Green");
}

TEST_F(Rating, APageKeepsItsRatingUntilTheNextHasArrived) {
  // The window is opened without Start, because the verdict has to be set before the first page
  // that is rated, and that page must have no predecessor.
  SetWindow(StartHost().OpenWindow());
  Rate(VerdictNamed("caution"));
  BeginVisit(kSite);
  EXPECT_EQ(Colour(), L"Warn") << "a window's first page has none before it";

  // The toolbar still shows the caution of the previous page here. The safe verdict is known but
  // held back until its own navigation has arrived, which the trace confirms.
  Rate(VerdictNamed("safe"));
  BeginVisit(kSite);
  EXPECT_EQ(Colour(), L"Warn");
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"shows rating 0 only once navigation 2")));

  // An engine error is not held back: the toolbar goes gray although this page has not arrived
  // either.
  Rate(VerdictNamed("engine-error"));
  BeginVisit(kSite);
  EXPECT_EQ(Colour(), L"Gray");

  Rate(VerdictNamed("caution"));
  Window().Visit(kSite);
  Rate(VerdictNamed("safe"));
  // The verdict is already safe when the lookup fails, so a toolbar that still warns shows that
  // the last rating was kept and nothing was made up.
  probe::Fail("host.GetSiteRating");
  Window().Visit(kSite);
  EXPECT_EQ(Colour(), L"Warn") << "a verdict that cannot be had";
}

TEST_F(Rating, AChangeDuringTheLoadCountsOnlyWhenItIsAThreat) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeChrome}) {
    Start(browser, "safe");
    Window().Visit(kSite);
    Window().Tab().ChangeVerdict(VerdictNamed("caution"));
    RunPending();
    EXPECT_EQ(Colour(), L"Warn");

    // From here the next page is still loading. A change to safe leaves the warning in place,
    // while a change to suspicious is acted on at once and brings the block page.
    BeginVisit(kSite);
    Window().Tab().ChangeVerdict(VerdictNamed("safe"));
    RunPending();
    EXPECT_EQ(Colour(), L"Warn");

    Window().Tab().ChangeVerdict(VerdictNamed("suspicious"));
    RunPending();
    EXPECT_EQ(BlockPage(), L"SUSPICIOUSREDIRECT.HTML");
  }
}

// What earned the verdict may be an address that the page has brought in, or been sent on to.
TEST_F(Rating, ABadPageFoundBeforeItsDocumentCompletesIsCheckedAtTheServicesAddressAndBlocked) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
    SCOPED_TRACE(testing::Message() << "browser " << static_cast<int>(browser));
    Start(browser, "safe");
    Window().Tab().GoTo(kSite);
    // States are run one by one, so that the loop ends as soon as the address has changed and the
    // document's completion is still to come. It also ends when no state is left to run.
    while (Window().Url() != kSite && Host().States().RunOne()) {
    }
    // The navigation has completed, and the document never does.
    Window().Tab().Stop();
    RunPending();
    // The page has to stand as harmless first; otherwise the block below could come from the visit
    // and not from the changed verdict.
    ASSERT_EQ(Colour(), L"Green");

    standin::Verdict verdict = VerdictNamed("page-bad");
    // The culprit differs from the tab's address, so the trace and the block page's BadURL show
    // which of the two was checked and blamed.
    verdict.culpritUrl = L"http://ads.example/frame";
    Window().Tab().ChangeVerdict(verdict);
    RunPending();
    EXPECT_THAT(Traces(),
                testing::Contains(HasSubstr(L"Window 1 rates http://ads.example/frame: stage 2")));
    EXPECT_EQ(BlockPage(), L"PAGEBADREDIRECT.HTML");
    EXPECT_EQ(Window().Page().Text(L"BadURL"), L"http://ads.example/frame");
  }
}

TEST_F(Rating, ARecheckOfAPageThatHasBeenLeftIsDropped) {
  Start(kBrowserTypeIE, "safe");
  Window().Visit(kSite);
  Window().Tab().ChangeVerdict(VerdictNamed("known-bad"));
  // Both events are raised before anything pending runs, so the recheck for the first site is
  // still waiting when the tab sets off for the other. Had it been carried out, the block page
  // would have replaced the address.
  Window().Tab().Raise<INewNavigationEvent>({.url = kOtherSite});
  RunPending();
  EXPECT_EQ(Window().Url(), kSite);
}

TEST_F(Rating, AFrameChangesTheToolbarOnlyWithAThreat) {
  Start(kBrowserTypeFirefox, "safe");
  Window().Visit(kSite);
  // The page itself was rated safe, so a change of colour could come from the frame alone. A shop
  // risk in a frame changes nothing, whereas the bad page set below leads to a block.
  Window().SiteInformation().SetVerdict(VerdictNamed("shop-risk"));
  Window().Tab().LoadFrame(L"http://ads.example/");
  RunPending();
  EXPECT_EQ(Colour(), L"Green");

  // The block stands for the page that the frame is in, and viewing anyway goes back there.
  Window().SiteInformation().SetVerdict(VerdictNamed("page-bad"));
  Window().Tab().LoadFrame(L"http://ads.example/");
  RunPending();
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);
  Window().ClickInPage(L"ViewAnyway");
  EXPECT_EQ(Window().Url(), kSite);
}

TEST_F(Rating, ABlockPageIsNotRatedWhileItsBlockIsShown) {
  Start(kBrowserTypeIE, "known-bad");
  Window().Visit(kSite);
  const std::wstring blockPage = Window().Url();
  Window().Tab().Raise<INewNavigationEvent>({.url = kOtherSite, .flag = false});
  // Noted after the new navigation was raised, so that the comparison covers the address update
  // and the pending work that follows.
  const uint32_t lookups = probe::CallCount("host.GetSiteRating");
  Window().Tab().Raise<IPageUrlUpdateEvent>({.flag = false, .otherUrl = blockPage.c_str()});
  RunPending();
  EXPECT_EQ(probe::CallCount("host.GetSiteRating"), lookups);
  EXPECT_EQ(Colour(), L"Red");
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"Window 1 keeps the block decision")));
}

TEST_F(Rating, AnyAddressIsRatedAndBlocked) {
  const std::wstring longUrl = L"http://site.example/" + std::wstring(200'000, L'x');
  // The cast gives the null entry the type of the other two, without which the list has no common
  // element type. The long address has 200,020 characters and must outlive the loop, since the
  // events are given a bare pointer to it.
  for (const wchar_t* url : {static_cast<const wchar_t*>(nullptr), L"", longUrl.c_str()}) {
    Start(kBrowserTypeIE, "safe");
    standin::CTab& tab = Window().Tab();
    Window().SiteInformation().SetVerdict(VerdictNamed("known-bad"));
    tab.Raise<INewNavigationEvent>({.url = url});
    tab.Raise<IBeforeNavigateEvent>({.url = url});
    tab.Raise<INavigateCancelableEvent>({.url = url, .flag = false});
    tab.Raise<INavigateCompleteEvent>({.url = url});
    tab.Raise<IPageUrlUpdateEvent>({.url = url, .flag = false, .otherUrl = url});
    tab.Raise<IDocumentCompleteEvent>({.url = url});
    tab.Raise<IPageLoadedEvent>({.url = url});
    RunPending();
    // Seven events carry the same address, yet they may lead to one block page and no more.
    EXPECT_THAT(probe::TakeRecords("host.NavigateToResource"), testing::SizeIs(1));
    EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
    // The address can be null, so it is turned into a view by ViewOf before the comparison.
    EXPECT_EQ(Window().Page().Text(L"BadURL"), ViewOf(url));
  }
}

}  // namespace
}  // namespace vo
