#include <algorithm>
#include <array>
#include <thread>

#include "sdk/Notifications.h"
#include "sdk/WebData.h"
#include "support/Bstr.h"
#include "tests/scenarios/pages/PageScenario.h"

namespace vo {
namespace {

class Windows : public PageScenario {
 protected:
  IFeatureModule& Module() { return *Host().Module(); }
};

TEST_F(Windows, KillEveryTimerTheyHaveSetWhenTheyStop) {
  Settings().SetDword(standin::UserSettingsKey(), L"EnableSearchBox", 1);
  Settings().SetDword(standin::UserSettingsKey(), L"ShowSearchBox_IE", 1);
  const std::wstring uninstall = Key(L"ProductUnInstallInit");
  // After two pages and the uninstaller's start. Every browser has the offer looked for; all but
  // Chrome note the toolbar's visibility, all but Firefox read the toolbar's defaults.
  const struct {
    BrowserType browser;
    // For Internet Explorer the five are the offer, the toolbar's visibility, its defaults, the
    // upkeep and the born date. Chrome has the offer, the defaults and the guarantee's offer;
    // Firefox has the offer, the visibility and the later check.
    size_t timers;
  } cases[] = {
      // And the upkeep of the home page and the search address, and the search box's born date.
      {kBrowserTypeIE, 5},
      // And the shopping guarantee's offer.
      {kBrowserTypeChrome, 3},
      // And the page's check after the uninstaller's start.
      {kBrowserTypeFirefox, 3},
  };
  for (const auto& [browser, timers] : cases) {
    SCOPED_TRACE(static_cast<int>(browser));
    // Settings last from one case to the next, so the value goes back to 0 before the browser
    // starts. Setting it to 1 after the visit is then a change that a running window can notice.
    Settings().SetDword(uninstall, L"Enabled", 0);
    StartBrowser(browser);
    Window().Visit(kOtherSite);
    Settings().SetDword(uninstall, L"Enabled", 1);
    EXPECT_EQ(Host().States().PendingTimers(), timers);

    // Without the host's help: every timer has to be killed one by one.
    probe::Fail("host.UnsubscribeStates");
    EXPECT_EQ(Module().StopInstance(Window().Id()), S_OK);
    EXPECT_EQ(Host().States().PendingTimers(), 0U);
    EndHost();
    probe::ClearFaults();
  }
}

TEST_F(Windows, KillATimerThatTheirFirstPageSetTwice) {
  StartBrowser(kBrowserTypeIE);
  // The page itself moves, and completes once more: the toolbar's visibility is asked for again.
  Window().Tab().Raise<IPageUrlUpdateEvent>(
      {.url = standin::kStartPage, .otherUrl = standin::kStartPage});
  // Asks for the same timer a second time. If the window lost hold of the first one, it would
  // still be pending after the stop.
  Window().Tab().Raise<IDocumentCompleteEvent>(
      {.url = standin::kStartPage, .page = Window().Tab().Page()});

  probe::Fail("host.UnsubscribeStates");
  EXPECT_EQ(Module().StopInstance(Window().Id()), S_OK);
  EXPECT_EQ(Host().States().PendingTimers(), 0U);
}

TEST_F(Windows, TheModuleWorksOnlyBetweenInitializeAndUninitialize) {
  const WindowId id = ReplaceHost(kBrowserTypeIE).AddWindow().Id();
  // The scenario creates its own module, because the host's own calls to Initialize would hide the
  // results that are checked here.
  const auto module = m_library.Create<IFeatureModule>(CLSID_UIControllerFeatureModule);
  EXPECT_EQ(module->StartInstance(id), E_FAIL);
  EXPECT_EQ(module->Initialize(nullptr), E_INVALIDARG);

  // The second round shows that a module which has been shut down can be used again in full.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(module->Uninitialize(), S_FALSE);
    const uint32_t registrations = probe::CallCount("host.RegisterService");
    EXPECT_EQ(module->Initialize(UIHost()), S_OK);
    // A repeated Initialize is answered with S_FALSE and registers nothing, so the count below
    // rises by one and not by two.
    EXPECT_EQ(module->Initialize(UIHost()), S_FALSE);
    EXPECT_EQ(probe::CallCount("host.RegisterService"), registrations + 1);
    EXPECT_TRUE(Host().Services().Find<IWebDataProviderSrvc>());
    EXPECT_EQ(module->StartInstance(id), S_OK);
    const uint32_t objects = m_library.GetObjectCount();
    // Starting a window that already runs succeeds without making a second set of objects.
    EXPECT_EQ(module->StartInstance(id), S_OK);
    EXPECT_EQ(m_library.GetObjectCount(), objects);
    // A window that was not started can be stopped with success. The real one is left running, so
    // that Uninitialize has to stop it.
    EXPECT_EQ(module->StopInstance(id + 1), S_OK);
    EXPECT_EQ(module->Uninitialize(), S_OK);
    EXPECT_FALSE(Host().Services().Find<IWebDataProviderSrvc>());
    RunPending();
    // The one object left is the module itself, still held by this scenario.
    EXPECT_EQ(m_library.GetObjectCount(), 1U);
  }
}

TEST_F(Windows, AreIndependentAndStopInAnyOrderWithWorkPending) {
  // Has to start sorted: next_permutation reports the end when it wraps round to the sorted order,
  // so from here all six orders are tried.
  std::array<size_t, 3> order{0, 1, 2};
  do {
    standin::CHost& host = StartHost();
    Rate(VerdictNamed("known-bad"));
    const std::array windows{&host.OpenWindow(), &host.OpenWindow(), &host.OpenWindow()};
    for (const size_t closing : order) {
      SetWindow(*windows[closing]);
      // The windows closed before this one were each sent to a block page, and this one must not
      // have moved with them.
      EXPECT_EQ(Window().Url(), L"about:blank");
      Window().Visit(kSite);
      EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);

      // Raised right before the window closes and not run in between, so that its work is still
      // waiting when the window goes.
      Window().Tab().Raise<IPageUrlUpdateEvent>({.flag = false, .otherUrl = kSite});
      host.CloseWindow(Window().Id());
      RunPending();
    }
    EXPECT_EQ(host.States().PendingTimers(), 0U);
  } while (std::ranges::next_permutation(order).found);
}

TEST_F(Windows, MayBeStoppedFromAnotherThreadWhileTheyStart) {
  const WindowId id = StartHost().AddWindow().Id();
  const uint32_t objects = m_library.GetObjectCount();
  std::atomic<bool> done = false;
  std::thread stopper{[&] {
    while (!done) Module().StopInstance(id);
  }};
  // The results are ignored, since the other thread may stop the window at any moment and neither
  // outcome is wrong.
  for (int start = 0; start < 100; ++start) Module().StartInstance(id);
  done = true;
  stopper.join();

  // The last start may have come after the last stop, so the window is stopped once more before
  // the objects are compared.
  Module().StopInstance(id);
  RunPending();
  EXPECT_EQ(m_library.GetObjectCount(), objects);
}

TEST_F(Windows, OneThatCannotStartSaysWhyAndLeavesNothingBehind) {
  // A code unlike those the module returns by itself, which shows whether a failure is passed on
  // or replaced: a failing GetBlockPageBaseUrl, for example, comes out as E_FAIL.
  constexpr HRESULT kPlanted = HRESULT_FROM_WIN32(ERROR_NOT_READY);
  const struct {
    const char* operation;
    // The number of calls let through before the fault: with 2, the third SubscribeStates fails,
    // when two have already succeeded and must be undone.
    uint32_t skip;
    HRESULT planted;
    HRESULT expected;
  } cases[] = {
      {"host.GetWindowService", 0, kPlanted, kPlanted},
      {"host.GetWindowService", 0, S_FALSE, S_FALSE},
      {"host.GetBlockPageBaseUrl", 0, kPlanted, E_FAIL},
      {"host.SetControlText", 0, kPlanted, kPlanted},
      {"host.GetEnvelope", 0, kPlanted, kPlanted},
      {"host.RegisterWindowService", 0, kPlanted, E_NOINTERFACE},
      {"host.SubscribeStates", 2, kPlanted, kPlanted},
      {"host.SubscribeEvents", 0, kPlanted, kPlanted},
      // The search box's, after it has joined the toolbar.
      {"host.SubscribeEvents", 1, kPlanted, kPlanted},
  };
  for (const auto& [operation, skip, planted, expected] : cases) {
    SCOPED_TRACE(operation);
    const WindowId id = StartHost().AddWindow().Id();
    const uint32_t objects = m_library.GetObjectCount();
    probe::Fail(operation, {.result = planted, .skip = skip, .times = 1});
    EXPECT_EQ(Module().StartInstance(id), expected);
    probe::ClearFaults();
    RunPending();
    EXPECT_EQ(m_library.GetObjectCount(), objects);
    // The fault strikes once, so the same window must start normally afterwards, with nothing of
    // the failed attempt in its way.
    EXPECT_EQ(Module().StartInstance(id), S_OK);
  }
}

TEST_F(Windows, DoNotStartWithoutTheServicesTheyNeed) {
  const auto startWithout = [&]<class Service>(bool perWindow) {
    const WindowId id = StartHost().AddWindow().Id();
    const uint32_t objects = m_library.GetObjectCount();
    // A window's services are filed under its id and the shared ones under kNoWindowId, so the
    // flag has to match the kind of service that is removed.
    Host().Services().Remove<Service>(perWindow ? id : kNoWindowId);
    const HRESULT result = Module().StartInstance(id);
    RunPending();
    EXPECT_EQ(m_library.GetObjectCount(), objects);
    return result;
  };
  // The host's answer for a service that it does not have.
  EXPECT_EQ(startWithout.operator()<IBrowserWindow>(true), E_NOINTERFACE);
  EXPECT_EQ(startWithout.operator()<IToolbarDocument>(true), E_NOINTERFACE);
  EXPECT_EQ(startWithout.operator()<IEventManagerThread>(true), E_NOINTERFACE);
  EXPECT_EQ(startWithout.operator()<IStateManager>(false), E_NOINTERFACE);
  EXPECT_EQ(startWithout.operator()<IPublisher>(false), E_NOINTERFACE);
  EXPECT_EQ(startWithout.operator()<IHostEnvironment>(false), E_NOINTERFACE);
}

TEST_F(Windows, PassOnTheHostsStartUpFailure) {
  const struct {
    uint32_t status;
    std::vector<std::wstring> posts;
  } cases[] = {
      {0, {}},
      {0x80040112, {}},
      {0x80004021, {}},
      {0x80004027, {L"1 25"}},
      {0x80070005, {L"1 400"}},
  };
  for (const auto& [status, posts] : cases) {
    // Set before the host starts, since the window reads the status while it starts up.
    probe::SetKnob("host.WCID", status);
    SetWindow(StartHost().OpenWindow());
    EXPECT_EQ(probe::TakeRecords("host.Post"), posts) << std::hex << status;
  }

  ComPtr<INotifyEnvelope> envelope;
  ComPtr<INotifyEvent> payload;
  // Fetches the envelope for 1 and 400, the pair posted in the last row above, to look at what
  // such a post carries.
  ASSERT_EQ(Window().SiteInformation().GetEnvelope(1, 400, envelope.Put()), S_OK);
  ASSERT_EQ(envelope->GetPayload(payload.Put()), S_OK);
  const auto report = Query<IRatingPingEvent>(payload);
  ASSERT_TRUE(report);
  uint32_t number = 0;
  Bstr text;
  EXPECT_TRUE(report->GetType(&number) == S_OK && number == 1);
  EXPECT_TRUE(report->GetEventId(&number) == S_OK && number == 11003);
  EXPECT_TRUE(report->GetVersion(text.Put()) == S_OK && text.View() == L"2015.12.1.32");
  EXPECT_TRUE(report->GetComponentId(text.Put()) == S_OK &&
              text.View() == L"{B1000043-7F3C-4E21-9B6D-000000000043}");
  EXPECT_TRUE(report->IsEqual(payload.Get()));
}

TEST_F(Windows, OnlyInternetExplorerAnnouncesNewPages) {
  Start(kBrowserTypeFirefox, "safe");
  EXPECT_THAT(probe::TakeRecords("host.Post"), IsEmpty());

  Start(kBrowserTypeIE, "known-bad");
  Window().Tab().Reload();
  RunPending();
  // The one post belongs to the page opened by Start; the reload added none.
  EXPECT_THAT(probe::TakeRecords("host.Post"), ElementsAre(L"8 50")) << "a reload is no new page";

  Window().Visit(kSite);
  // Throws away what the visit has posted, so that the list below holds the click's posts alone.
  // Going back to the blocked page adds none.
  std::ignore = probe::TakeRecords("host.Post");
  Window().ClickInPage(L"ViewAnyway");
  EXPECT_THAT(probe::TakeRecords("host.Post"), ElementsAre(L"8 50")) << "for the link alone";
}

TEST_F(Windows, OfTheStandaloneProductAnnounceNone) {
  Settings().SetDword(Key(L"InstOps"), L"StandaloneKeyvane", 1);
  // Internet Explorer is the browser that would announce pages, so the empty list is due to the
  // setting.
  Start(kBrowserTypeIE, "safe");
  EXPECT_THAT(probe::Records("host.Post"), IsEmpty());
}

TEST_F(Windows, InternetExplorerRemembersWhetherTheToolbarWasVisible) {
  const auto storedAfter = [&](BrowserType browser, bool visible) {
    StartBrowser(browser);
    // Changed after the start but before the 200 ms have passed, so it is the timer's reading that
    // gets stored.
    Host().Profile().toolbarVisible = visible;
    AdvanceTimers(200ms);
    EndHost();
    return Settings().Dword(standin::UserSettingsKey(), L"IEToolbarVisible");
  };
  EXPECT_EQ(storedAfter(kBrowserTypeIE, true), 1U);
  // Firefox reports a hidden toolbar, and the stored 1 stays as Internet Explorer left it.
  EXPECT_EQ(storedAfter(kBrowserTypeFirefox, false), 1U);
  EXPECT_EQ(storedAfter(kBrowserTypeIE, false), 0U);
}

TEST_F(Windows, OnlyFirefoxAnswersTheUninstaller) {
  const std::wstring key = Key(L"ProductUnInstallInit");
  StartBrowser(kBrowserTypeIE);
  Settings().SetDword(key, L"Enabled", 1);
  EXPECT_EQ(Settings().Dword(key, L"Enabled"), 1U);

  // Back to 0 while no Firefox window runs, so that the 1 below is a change that it sees.
  Settings().SetDword(key, L"Enabled", 0);
  SetWindow(StartHost(kBrowserTypeFirefox).OpenWindow());
  // The verdict is altered without being announced to the tab, so the toolbar can learn of it from
  // the later check alone.
  Window().SiteInformation().SetVerdict(VerdictNamed("caution"));
  Settings().SetDword(key, L"Enabled", 1);
  // Firefox answers by turning the 1 into a 2 at once; the check of the page follows 300 ms later,
  // which the two steps of 299 and 1 pin down.
  EXPECT_EQ(Settings().Dword(key, L"Enabled"), 2U);
  AdvanceTimers(299ms);
  EXPECT_NE(Colour(), L"Warn");
  AdvanceTimers(1ms);
  EXPECT_EQ(Colour(), L"Warn");
}

TEST_F(Windows, HaveTheProtectionLoadedOnceAfterTheMachineHasStarted) {
  StartBrowser();
  EndHost();
  EXPECT_THAT(probe::Records("service-host"), IsEmpty());

  // At the uptime before this, the start loaded nothing. With 149 seconds two browsers are started
  // in turn, and the single record shows that the second did not load it again.
  Clock().SetUptime(149s);
  for (int window = 0; window < 2; ++window) {
    StartBrowser();
    EndHost();
  }
  EXPECT_THAT(probe::Records("service-host"), ElementsAre(testing::StartsWith(L"ForceLoad")));
}

TEST_F(Windows, TellTheHostWhenChromeShowsNoBubbleToGuideThrough) {
  StartBrowser(kBrowserTypeChrome);
  // The event carries a completion that the host waits for, so it has to be marked completed even
  // though there is no bubble to show.
  EXPECT_TRUE(Window().Tab().Raise<IBrowserWindowChangedEvent>({.value = 1}).completed);
}

}  // namespace
}  // namespace vo
