// When the work that a window's instance puts off until later comes due.

#include <functional>

#include "controller/UIControllerInstance.h"
#include "controller/instance/InstanceTimers.h"
#include "platform/automation/ChromeBubble.h"
#include "platform/html/driver/LiveDocument.h"
#include "tests/support/HostTest.h"
#include "tests/support/Offers.h"
#include "tests/support/Popups.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

class InstanceTimersOnDesktop : public HostTest {
 protected:
  // Chrome has none of the product's extensions, so both of its offers are due.
  InstanceTimersOnDesktop() { Chrome().WriteExtensions({}); }
  ~InstanceTimersOnDesktop() override { Stop(); }

  standin::CHostWindow& Start(BrowserType browser) {
    Stop();
    UseBrowser(browser);
    m_screen.GiveTo(Window());
    m_instance = MakeObject<CUIControllerInstance>();
    EXPECT_EQ(m_instance->Initialize(Window().Id(), UIHost()), S_OK);
    RunPending();
    return Window();
  }

  // A window whose own start is long past.
  standin::CHostWindow& Open(BrowserType browser) {
    Start(browser);
    AdvanceTimers(10s);
    return Window();
  }

  void Stop() {
    if (m_instance) m_instance->Uninitialize();
    m_instance.Reset();
  }

  const CUserLocale m_unitedStates{0x0409, 244};
  const OfferUser m_user;
  CBareBrowserWindows m_screen;
  standin::CAutomationRegistration m_automation;
  ComPtr<CUIControllerInstance> m_instance;
};

TEST_F(InstanceTimersOnDesktop, DoTheirWorkWhenTheirTimeHasComeAndNotBefore) {
  constexpr wchar_t kPage[] = L"https://news.example/";
  const auto calls = [](const char* operation) {
    return [operation] { return probe::CallCount(operation); };
  };
  const auto popups = [] { return FindPopupWindow() ? 1U : 0U; };
  std::optional<standin::CChromeBubble> bubble;

  const struct {
    const char* timer;
    std::function<void()> start;
    milliseconds period;
    std::function<uint32_t()> work;
  } timers[] = {
      {"toolbar defaults, at the second page",
       [&] {
         Open(kBrowserTypeIE).Visit(kPage);
         Window().Visit(L"https://blog.example/");
       },
       300ms, calls("host.QueryHomePage")},
      {"toolbar visibility, at the first page", [&] { Open(kBrowserTypeFirefox).Visit(kPage); },
       200ms, calls("host.GetToolbarVisible")},
      {"offer pop-up", [&] { Open(kBrowserTypeChrome).Visit(kPage); }, 1000ms, popups},
      {"re-check once the uninstaller has begun",
       [&] {
         Open(kBrowserTypeFirefox);
         Settings().SetDword(LR"(Dynamic\QVO\Settings\ProductUnInstallInit)", L"Enabled", 1);
       },
       300ms, calls("host.GetSiteRating")},
      {"home page upkeep", [&] { Start(kBrowserTypeIE); }, 250ms, calls("host.QueryHomePage")},
      {"search box born date",
       [&] {
         Settings().DeleteValue(m_user.toolbar, L"SearchBoxBornDate_IE");
         Start(kBrowserTypeIE);
       },
       1000ms,
       [&] { return Settings().String(m_user.toolbar, L"SearchBoxBornDate_IE") ? 1U : 0U; }},
      {"shopping guarantee offer",
       [&] {
         Settings().SetDword(kInstallOptions, L"ShowSearchOfferPopup1Of2", 0);
         Open(kBrowserTypeChrome);
         Host().Web().SetVerdict(L"shop.example", {.guarantee = 1});
         Window().Visit(L"https://shop.example/");
       },
       3000ms, popups},
      {"keep-change guide at Chrome's bubble",
       [&] {
         Open(kBrowserTypeChrome);
         bubble.emplace(m_automation, m_screen.Top(), RECT{600, 90, 960, 200});
         Window().Tab().Raise<IBrowserWindowChangedEvent>({.value = 2});
       },
       1ms, [] { return standin::CLiveDocument::Find(L"CHROME_KEEP_CHANGE.HTML") ? 1U : 0U; }},
  };
  for (const auto& [timer, start, period, work] : timers) {
    SCOPED_TRACE(timer);
    start();
    const uint32_t before = work();
    AdvanceTimers(period - 1ms);
    EXPECT_EQ(work(), before) << "too early";
    AdvanceTimers(1ms);
    EXPECT_NE(work(), before) << "not on time";
    Stop();
    bubble.reset();
    Settings().SetDword(kInstallOptions, L"ShowSearchOfferPopup1Of2", 1);
  }
}

TEST_F(InstanceTimersOnDesktop, TellWhetherChromesBubbleWasFoundAndWhenItsGuideIsDue) {
  using testing::Contains;
  Open(kBrowserTypeChrome);
  EXPECT_TRUE(Window().Tab().Raise<IBrowserWindowChangedEvent>({.value = 2}).completed);
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"settings bubble of change 2: found false")));

  const standin::CChromeBubble bubble{m_automation, m_screen.Top(), {600, 90, 960, 200}};
  EXPECT_FALSE(Window().Tab().Raise<IBrowserWindowChangedEvent>({.value = 3}).completed);
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"settings bubble of change 3: found true")));
  EXPECT_THAT(Traces(), Not(Contains(HasSubstr(L"shows its guide"))));
  AdvanceTimers(1ms);
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"shows its guide at Chrome's settings bubble")));
}

class CStateRecorder final : public CStateMgrBase {
 public:
  HRESULT OnStateChanged(StateId id, StateData) noexcept override {
    states.push_back(id);
    return S_OK;
  }

  std::vector<StateId> states;
};

using InstanceTimers = HostTest;

// A window sets this timer only when the eligibility check fails, which that check never does, so
// the period is shown here on its own.
TEST_F(InstanceTimers, TheShoppingGuaranteeIsTriedAgainAfterFiveSeconds) {
  const auto recorder = MakeObject<CStateRecorder>();
  ASSERT_EQ(recorder->Subscribe(Window().Id(), UIHost()), S_OK);
  CInstanceTimers timers{*recorder};
  timers.Start(kInstStateBGXEnable);
  AdvanceTimers(4999ms);
  EXPECT_THAT(recorder->states, IsEmpty());
  AdvanceTimers(1ms);
  EXPECT_THAT(recorder->states, ElementsAre(kInstStateBGXEnable));
  recorder->Unsubscribe();
}

TEST_F(InstanceTimers, AreKilledInTheirOwnOrderAndNoneTwice) {
  const auto recorder = MakeObject<CStateRecorder>();
  ASSERT_EQ(recorder->Subscribe(Window().Id(), UIHost()), S_OK);
  CInstanceTimers timers{*recorder};
  for (const InstanceStateId id :
       {kInstStateRefreshDefaults, kInstStateBrowserFlag, kInstStateOfferPopup, kInstStateRecheck,
        kInstStateSafeSearchOffer, kInstStateBrowserSettingsDate, kInstStateBGXOfferPage,
        kInstStateBGXEnable, kInstStatePopupReposition}) {
    timers.Start(id);
  }
  EXPECT_THAT(probe::TakeRecords("host.KillTimer"), IsEmpty());

  timers.KillAll();
  timers.KillAll();
  EXPECT_THAT(probe::Records("host.KillTimer"),
              ElementsAre(L"2", L"1", L"6", L"3", L"7", L"5", L"8", L"9", L"10"));
  AdvanceTimers(10s);
  EXPECT_THAT(recorder->states, IsEmpty());
  recorder->Unsubscribe();
}

}  // namespace
}  // namespace vo
