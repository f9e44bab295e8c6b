#include "controller/UIControllerInstance.h"
#include "platform/setup/UserSettings.h"
#include "runtime/settings/SettingsKeys.h"
#include "support/Format.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/HostTest.h"
#include "tests/support/Settings.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

class ControllerInstance : public HostTest {
 protected:
  ControllerInstance() : HostTest{kBrowserTypeFirefox} {
    Host().Web().SetVerdict(L"bad.example", VerdictNamed("known-bad"));
  }

  ~ControllerInstance() override {
    if (m_instance) m_instance->Uninitialize();
  }

  IToolbarSite& Start() {
    if (m_instance) m_instance->Uninitialize();
    m_instance = MakeObject<CUIControllerInstance>();
    EXPECT_EQ(m_instance->Initialize(Window().Id(), UIHost()), S_OK);
    RunPending();
    return *m_instance;
  }

  ComPtr<CUIControllerInstance> m_instance;
};

TEST_F(ControllerInstance, NamesTheBlockedAddressOnlyWhileItsBlockLasts) {
  IToolbarSite& site = Start();
  EXPECT_EQ(site.GetCurrentUrl(), L"about:blank");

  Window().Visit(L"http://bad.example/a");
  EXPECT_EQ(site.GetCurrentUrl(), L"http://bad.example/a");

  const std::wstring longUrl = L"http://good.example/" + std::wstring(3000, L'x');
  Window().Visit(longUrl);
  EXPECT_EQ(site.GetCurrentUrl(), longUrl.substr(0, 2084));
}

TEST_F(ControllerInstance, LeavesAPageCompleteWhenAFrameLoadsInItLater) {
  IToolbarSite& site = Start();
  Window().Visit(L"http://good.example/a");
  Window().Tab().LoadFrame(L"http://ads.example/");
  EXPECT_EQ(site.GetCurrentUrl(), L"http://good.example/a");
}

TEST_F(ControllerInstance, AHandlerOnlyAllocatesItsRequestAndPostsIt) {
  Start();
  constexpr wchar_t kUrl[] = L"http://good.example/a/page";
  Window().Visit(kUrl);
  StopWatching();

  // In the order of a page's events; the navigation's end also asks the toolbar to close its pane.
  const auto raise =
      [&]<class Event>(standin::EventData data) {
        const auto event = MakeObject<standin::CEvent<Event>>(Window().Id(), std::move(data));
        const uint32_t ratings = probe::CallCount("host.GetSiteRating");
        probe::SetRecording(false);
        uint32_t allocations = 0;
        {
          const CAllocationFault counter{UINT32_MAX};
          Host().Context().publisher->Publish(Window().Id(), Event::kId, event.Get());
          allocations = counter.AllocationCount();
        }
        probe::SetRecording(true);
        EXPECT_EQ(probe::CallCount("host.GetSiteRating"), ratings);
        const size_t states = Host().States().PendingStates();
        RunPending();
        EXPECT_EQ(probe::CallCount("host.GetSiteRating"), ratings + 1);
        EXPECT_LE(allocations, 3U)
            << "the record, its address, and perhaps a piece of the host's queue";
        return states;
      };
  EXPECT_EQ(raise.operator()<IBeforeNavigateEvent>({.url = kUrl}), 1U);
  EXPECT_EQ(raise.operator()<IPageUrlUpdateEvent>({.flag = false, .otherUrl = kUrl}), 1U);
  EXPECT_EQ(raise.operator()<INavigateCompleteEvent>({.url = kUrl}), 2U);
  EXPECT_EQ(raise.operator()<IDocumentCompleteEvent>({.url = kUrl}), 1U);
}

TEST_F(ControllerInstance, AnEventOfAnotherKindOnlyMovesTheNavigationOn) {
  IToolbarSite& site = Start();
  Window().Visit(L"http://bad.example/a");
  Window().Visit(L"http://good.example/b");
  const auto stranger = MakeObject<standin::CEvent<IPopupDismissEvent>>(
      Window().Id(), standin::EventData{.url = L"http://bad.example/a", .flag = false});
  for (const GUID& id : {EVTID_NewNavigation, EVTID_BeforeNavigate, EVTID_PageUrlUpdate,
                         EVTID_NavigateComplete, EVTID_DocumentComplete, EVTID_RatingChanged,
                         EVTID_NavigateCancelable, EVTID_PageLoaded, EVTID_BrowserWindowChanged}) {
    Host().Context().publisher->Publish(Window().Id(), id, stranger.Get());
  }
  EXPECT_EQ(Host().States().PendingStates(), 1U) << "the change of rating asks again";
  RunPending();
  EXPECT_EQ(site.GetCurrentUrl(), L"http://good.example/b");
  EXPECT_EQ(Window().Url(), L"http://good.example/b");
}

TEST_F(ControllerInstance, ANavigationThatTheHostTellsNothingOfStillEndsTheLastOne) {
  Start();
  Window().Visit(L"http://good.example/a");
  Window().Tab().Raise<IRatingChangedEvent>();
  ASSERT_EQ(Host().States().PendingStates(), 1U);

  const auto stranger =
      MakeObject<standin::CEvent<IPopupDismissEvent>>(Window().Id(), standin::EventData{});
  Host().Context().publisher->Publish(Window().Id(), EVTID_NewNavigation, stranger.Get());
  const uint32_t ratings = probe::CallCount("host.GetSiteRating");
  RunPending();
  EXPECT_EQ(probe::CallCount("host.GetSiteRating"), ratings) << "the page's check is due no more";
}

TEST_F(ControllerInstance, RechecksOnlyTheNavigationThatIsStillCurrent) {
  Start();
  Window().Visit(L"http://good.example/a");
  Window().Visit(L"http://good.example/b");
  for (const StateId id : {kInstStateRatingChanged, kInstStateRecheck}) {
    EXPECT_EQ(m_instance->OnStateChanged(id, 1), S_OK);
    EXPECT_EQ(Host().States().PendingStates(), 0U);
    EXPECT_THAT(Traces(), testing::Contains(HasSubstr(Format(
                              L"drops state {} of navigation 1: it is in navigation 2", id))));
    EXPECT_EQ(m_instance->OnStateChanged(id, 2), S_OK);
    EXPECT_EQ(Host().States().PendingStates(), 1U);
    RunPending();
  }
}

TEST_F(ControllerInstance, RefusesForeignRequestsAndIgnoresLateCallbacks) {
  Start();
  EXPECT_EQ(m_instance->OnStateChanged(kInstStateRatingRequest, 0), E_FAIL);
  EXPECT_EQ(m_instance->OnStateChanged(kInstStateRatingRequest, 0x1234), E_FAIL);

  m_instance->Uninitialize();
  for (StateId id = 0; id <= kInstStatePopupReposition; ++id) {
    EXPECT_EQ(m_instance->OnStateChanged(id, 0), E_ABORT);
  }
  m_instance->OnSettingsChanged(nullptr);
}

TEST_F(ControllerInstance, RepairsTheHomePageThatTheBrowserHasWhenTheTimeComes) {
  standin::SeedUserSettings();
  UseBrowser(kBrowserTypeIE);
  Host().Context().homePage = L"https://search.talvor.example/?Old";
  Start();
  EXPECT_EQ(m_instance->OnStateChanged(kInstStateSafeSearchOffer, 0), S_OK);
  const std::wstring repaired = Host().Context().homePage;
  EXPECT_THAT(repaired, testing::StartsWith(L"https://search.talvor.example/?prt="));
  EXPECT_THAT(repaired, HasSubstr(L"&doi=2016-09-01&o=APN62048"));

  // Since then, the user has chosen another of the product's pages.
  Host().Context().homePage = L"https://search.talvor.example/?Other";
  EXPECT_EQ(m_instance->OnStateChanged(kInstStateSafeSearchOffer, 0), S_OK);
  EXPECT_EQ(Host().Context().homePage, repaired);
}

TEST_F(ControllerInstance, TheInstallerOverrulesTheUserInTheFirstWindowOnly) {
  Settings().SetDword(kInstallOptionsKey, L"DisableWebwardSearchbox", 1);
  Settings().SetDword(standin::UserSettingsKey(), L"EnableSearchBox", 1);
  const CUserLocale unitedStates{0x0409, 244};

  EXPECT_FALSE(Start().IsSearchBoxEnabled());
  EXPECT_TRUE(Start().IsSearchBoxEnabled());
  Settings().DeleteValue(standin::UserSettingsKey(), L"EnableSearchBox");
  Settings().SetDword(kInstallOptionsKey, L"DisableWebwardSearchbox", 0);
  EXPECT_TRUE(Start().IsSearchBoxEnabled()) << "a user without a value follows the installer";
}

TEST_F(ControllerInstance, NoSearchBoxInAnUnsupportedCountry) {
  Settings().SetDword(standin::UserSettingsKey(), L"EnableSearchBox", 1);
  const CUserLocale elsewhere{0x0419, 203};
  EXPECT_FALSE(Start().IsSearchBoxEnabled());
}

}  // namespace
}  // namespace vo
