/*
 * Checks how far a user's choice to view a blocked page reaches: how long it holds, where it is
 * remembered and which navigations are taken for it. The choice travels as a link followed from
 * the block page, so scenarios either click it or raise the tab's events for that link by hand.
 * For a fraud or an attack it holds for the visit; for a bad page or a suspect form the verdict's
 * identifier is stored in the user's settings.
 */
#include "tests/scenarios/pages/PageScenario.h"

namespace vo {
namespace {

class ViewAnyway : public PageScenario {
 protected:
  // Ends on the page itself, with the choice made. The ASSERT leaves this helper alone, so a
  // caller goes on even if the page was not reached.
  void VisitAndViewAnyway() {
    Window().Visit(kSite);
    Window().ClickInPage(L"ViewAnyway");
    ASSERT_EQ(Window().Url(), kSite);
  }
};

TEST_F(ViewAnyway, LastsForOneVisitToAFraudOrAnAttack) {
  for (const char* verdict : {"suspicious", "known-bad", "browser-attack"}) {
    SCOPED_TRACE(verdict);
    Start(kBrowserTypeIE, verdict);
    VisitAndViewAnyway();
    // Neither list may exist after the choice, which shows that it is held for the visit and not
    // stored.
    for (const wchar_t* list : {L"\\PageBadViewAnyway", L"\\PIIViewAnyway"}) {
      EXPECT_FALSE(Settings().HasKey(standin::UserSettingsKey() + list));
    }

    // A repeated verdict, a frame and a reload all belong to the same visit and must not bring the
    // block back. Going to another site below ends the visit, and the return is blocked.
    Window().Tab().ChangeVerdict(VerdictNamed(verdict));
    Window().Tab().LoadFrame(L"http://ads.example/");
    RunPending();
    Window().Tab().Reload();
    RunPending();
    EXPECT_EQ(Window().Url(), kSite);

    Window().Visit(kOtherSite);
    Window().Visit(kSite);
    EXPECT_NE(BlockPage(), L"");
  }
}

TEST_F(ViewAnyway, IsRememberedForABadPageAndASuspectForm) {
  const struct {
    const char* verdict;
    const wchar_t* list;
  } cases[] = {{"page-bad", L"\\PageBadViewAnyway"}, {"pii-form", L"\\PIIViewAnyway"}};
  for (const auto& [name, list] : cases) {
    SCOPED_TRACE(name);
    standin::Verdict verdict = VerdictNamed(name);
    // Mixed case on purpose: the identifier is stored in lower case as the name of a value, so the
    // upper-case form set below must find the same entry.
    verdict.identifier = L"Verdict-42";
    Start(kBrowserTypeFirefox, verdict);
    VisitAndViewAnyway();
    EXPECT_THAT(Settings().ValueNames(standin::UserSettingsKey() + list),
                ElementsAre(L"verdict-42"));
    EXPECT_EQ(Settings().String(standin::UserSettingsKey() + list, L"verdict-42"), L"");

    verdict.identifier = L"VERDICT-42";
    // Another browser is started on the same settings, so the choice made in Firefox has to hold
    // in Chrome as well.
    Start(kBrowserTypeChrome, verdict);
    std::ignore = TakePings();
    Window().Visit(kSite);
    EXPECT_EQ(Window().Url(), kSite);
    // The page is let through, but its rating is not improved by that.
    EXPECT_NE(Colour(), L"Green");
    EXPECT_THAT(TakePings(), IsEmpty());

    // The address is the same and the identifier is new, so the stored choice does not cover it:
    // it goes by verdict, not by page.
    verdict.identifier = L"verdict-43";
    Rate(verdict);
    Window().Visit(kSite);
    EXPECT_NE(BlockPage(), L"");
  }
}

TEST_F(ViewAnyway, CannotBeForgedByALaterPage) {
  Start(kBrowserTypeFirefox, "page-bad");
  Window().Visit(kSite);
  Window().Visit(kOtherSite);

  // The block page has been left by now, so the link is an address like any other: the window
  // stays on it, and the blocked site remains blocked.
  Window().Visit(kViewAnywayLink);
  EXPECT_EQ(Window().Url(), kViewAnywayLink);
  Window().Visit(L"https://www.talvor.example/vo/detailedreport#site.example");
  EXPECT_THAT(probe::Records("host.NewWindow"), IsEmpty());

  Window().Visit(kSite);
  EXPECT_EQ(BlockPage(), L"PAGEBADREDIRECT.HTML");
}

TEST_F(ViewAnyway, CannotBeForgedByARedirectOnTheWayOffTheBlockPage) {
  for (const auto& [browser, link] : {std::pair{kBrowserTypeIE, +kViewAnywayLink},
                                      std::pair{kBrowserTypeChrome, +kChromeViewAnywayLink}}) {
    Start(browser, "page-bad");
    Window().Visit(kSite);
    // The tab sets off for another site, and the link turns up as a later address of that same
    // navigation. A real click starts a new navigation with the link itself, as the scenarios
    // below do.
    Window().Tab().Raise<INewNavigationEvent>({.url = kOtherSite, .flag = false});
    Window().Tab().Raise<IBeforeNavigateEvent>({.url = kOtherSite});
    Window().Tab().Raise<IBeforeNavigateEvent>({.url = link});
    RunPending();
    EXPECT_NE(Window().Url(), kSite);
    EXPECT_FALSE(Settings().HasKey(standin::UserSettingsKey() + L"\\PageBadViewAnyway"));
  }
}

// The rating requests that a completed page of the tab sets off.
TEST_F(ViewAnyway, OfChromeLeavesItsLinksPageUnratedOnlyOnTheWayToTheBlockedPage) {
  Start(kBrowserTypeChrome, "known-bad");
  const auto requestsOnCompletion = [&](const wchar_t* url) {
    // Other states may be waiting already, so the helper returns the increase and not the total.
    const size_t before = Host().States().PendingStates();
    Window().Tab().Raise<IDocumentCompleteEvent>({.url = url, .page = Window().Tab().Page()});
    return Host().States().PendingStates() - before;
  };

  Window().Visit(kSite);
  // This is how the user's click arrives. The link's own page then asks for no rating, and the
  // pending work takes the window back to the blocked page, which stays red.
  Window().Tab().Raise<INewNavigationEvent>({.url = kChromeViewAnywayLink});
  Window().Tab().Raise<IBeforeNavigateEvent>({.url = kChromeViewAnywayLink});
  EXPECT_EQ(requestsOnCompletion(kChromeViewAnywayLink), 0U);
  RunPending();
  EXPECT_EQ(Window().Url(), kSite);
  EXPECT_EQ(Colour(), L"Red");

  // While the block page is shown, no other browser's link is a page of Chrome's, and Chrome's own
  // is a page like any other unless the user chose it.
  for (const auto& [url, requests] :
       {std::pair{+kViewAnywayLink, 0U}, std::pair{+kChromeViewAnywayLink, 1U}}) {
    // Going elsewhere ends the choice made before, so that the return is blocked and the loop
    // starts from a block page.
    Window().Visit(kOtherSite);
    Window().Visit(kSite);
    ASSERT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
    // The block page moves there within itself, and so completes once more.
    Window().Tab().Raise<IPageUrlUpdateEvent>({.url = url, .otherUrl = url});
    EXPECT_EQ(requestsOnCompletion(url), requests) << url;
  }
}

TEST_F(ViewAnyway, ThatFailsLeavesTheBlockAsItWas) {
  Start(kBrowserTypeIE, "known-bad");
  Window().Visit(kSite);
  // One navigation fails, the one that the click needs; later ones work again.
  probe::Fail("host.Navigate", {.times = 1});
  Window().ClickInPage(L"ViewAnyway");
  EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  // BadViewed is missing, so the failed choice was not counted. The visit below is blocked again,
  // so it was not kept either.
  EXPECT_EQ(Counters(), L"SitesProtected=1");

  Window().Visit(kSite);
  EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
}

TEST_F(ViewAnyway, DoesNotPassToAnotherSiteWhenItsPageNeverArrives) {
  Start(kBrowserTypeIE, "known-bad");
  Host().Web().SetVerdict(L"other.example", VerdictNamed("suspicious"));
  Window().Visit(kSite);
  // The choice is under way for the first site, with no completion raised, when the window goes to
  // the other. That one has a verdict of its own and must get its own block page.
  Window().Tab().Raise<INewNavigationEvent>({.url = kViewAnywayLink});
  Window().Tab().Raise<IBeforeNavigateEvent>({.url = kViewAnywayLink});

  Window().Visit(kOtherSite);
  EXPECT_EQ(BlockPage(), L"SUSPICIOUSREDIRECT.HTML");
}

}  // namespace
}  // namespace vo
