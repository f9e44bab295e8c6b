// Whatever the order of what the browser and the user do, and whichever thread starts and stops the
// windows, the library neither breaks nor leaves anything behind, and a known fraud stays blocked
// unless the user chose to view it.
//
// The run is random, from a seed that a failure names. ANY_ORDER_SEED=N replays run N.

#include <cstdlib>
#include <future>
#include <map>
#include <random>

#include "sdk/Notifications.h"
#include "support/Encoding.h"
#include "tests/scenarios/SentClicks.h"
#include "tests/scenarios/pages/PageScenario.h"
#include "tests/support/GuardPages.h"

namespace vo {
namespace {

constexpr int kRounds = 5;
constexpr int kStepsPerRound = 500;
constexpr size_t kMostWindows = 4;

constexpr const wchar_t* kAddresses[] = {
    kSite,
    kOtherSite,
    standin::kStartPage,
    kViewAnywayLink,
    kChromeViewAnywayLink,
    L"https://www.talvor.example/vo/detailedreport#site.example"};
// An event that names the view-anyway link is the browser following it: the user's choice.
constexpr size_t kEventAddresses = 3;

constexpr wchar_t kGuaranteeButton[] = L"voTB_BGX";

// A run of its own is fixed, so that the tests give the same answer each time.
// ANY_ORDER_SEED=random picks a new one.
uint64_t SeedOfThisRun() {
  constexpr uint64_t kUsualSeed = 2026;
  const char* given = std::getenv("ANY_ORDER_SEED");
  if (!given) return kUsualSeed;
  if (std::string_view{given} == "random") return std::random_device{}();
  return std::strtoull(given, nullptr, 10);
}

// On the desktop of its own, since its pop-ups would close those of other tests.
class AnyOrderOnDesktop : public PageScenario {
 protected:
  // Chrome's windows have the shopping guarantee, which is on.
  AnyOrderOnDesktop() {
    GuardAllocations(m_library.Module());
    Chrome().WriteExtensions({});
    Settings().SetDword(LR"(Dynamic\QVO\Settings\BGX)", L"BGX_FeatureState_Chrome", 1);
  }

  // One window as the test knows it.
  struct Tracked {
    standin::CHostWindow* window = nullptr;
    bool isRunning = false;
    // Its page was asked for while it ran, and no start or stop has come since.
    bool isGuarded = false;
    bool userChoseToView = false;
    // The tab is on its way to or at a page that the user chose, until a visit elsewhere.
    bool followsChoice = false;
    std::future<HRESULT> otherThread;  // a start or a stop from there, until it is taken in
    bool otherThreadStarts = false;
    std::wstring history;  // since the latest visit, for the message of a failure
    // Where a navigate-complete of the browser's own said the tab had arrived, since the latest
    // visit.
    std::wstring arrivalUrl;
  };

  size_t Pick(size_t count) {
    return std::uniform_int_distribution<size_t>{0, count - 1}(m_random);
  }
  bool OneIn(size_t count) { return Pick(count) == 0; }
  IFeatureModule& Module() { return *Host().Module(); }
  standin::CHostWindow& WindowOf(WindowId id) {
    SetWindow(*m_windows.at(id).window);
    return Window();
  }

  void RunRound(BrowserType browser) {
    StartHost(browser);
    Host().Web().SetVerdict(L"other.example", VerdictNamed("safe"));
    Rate(VerdictNamed("known-bad"));
    for (int step = 0; step < kStepsPerRound; ++step) {
      if (m_windows.size() < 2 || (m_windows.size() < kMostWindows && OneIn(20))) Open();
      try {
        TakeOneStep(PickWindow());
      } catch (const std::invalid_argument&) {
        // The element went away meanwhile: a stop on another thread takes the toolbar's.
      }
      EndChoicesThatAreOver();
      if (OneIn(4)) Settle();
    }
    for (auto& [id, tracked] : m_windows) TakeIn(tracked);
    Settle();
    m_windows.clear();
    EndHost();
    TakeSentMessages();
    EXPECT_EQ(m_library.GetObjectCount(), 0U) << "objects are still alive";
  }

  void Open() {
    standin::CHostWindow& window = Host().AddWindow();
    Tracked& tracked = m_windows[window.Id()];
    tracked.window = &window;
    tracked.isRunning = Module().StartInstance(window.Id()) == S_OK;
  }

  WindowId PickWindow() {
    auto at = m_windows.begin();
    std::advance(at, Pick(m_windows.size()));
    return at->first;
  }

  // Left out until it is settled: going back in the history may return to a page that was shown
  // while the window was stopped.
  //
  // A visit only sets out: whatever comes next may overtake it, another visit, a reload, a frame
  // or a start or a stop, and the host's queue may take its turns while one runs elsewhere.
  void TakeOneStep(WindowId id) {
    Tracked& tracked = m_windows.at(id);
    standin::CHostWindow& window = WindowOf(id);
    const auto visit = [&](std::wstring_view address) {
      // A visit to the address in the tab, or to the one that the browser last said the tab had
      // arrived at, goes on with the one before, whatever guarded that.
      const bool goesOn = address == window.Url() || address == tracked.arrivalUrl;
      tracked.isGuarded =
          (!goesOn || tracked.isGuarded) && tracked.isRunning && !tracked.otherThread.valid();
      tracked.arrivalUrl.clear();
      tracked.followsChoice = tracked.followsChoice && goesOn;
      // Following the block page's link by hand is the same choice as clicking it.
      const bool isLink = address == kViewAnywayLink || address == kChromeViewAnywayLink;
      if (isLink && window.Page().FindById(L"ViewAnyway")) Choose(tracked);
      tracked.history += Format(L" [visit {} {}]", tracked.isGuarded, address);
      window.Tab().GoTo(address);
    };
    const size_t choice = Pick(18);
    if (choice == 15) TakeIn(tracked);
    tracked.history += Format(L" {}", choice);
    if (tracked.history.size() > 400) tracked.history.erase(0, tracked.history.size() - 400);
    switch (choice) {
      case 0:
      case 1: visit(kSite); break;
      case 2: visit(kAddresses[Pick(std::size(kAddresses))]); break;
      case 3:
        if (window.Page().FindById(L"ViewAnyway")) {
          window.ClickInPage(L"ViewAnyway");
          Choose(tracked);
        }
        break;
      case 4:
        if (window.Page().FindById(L"LeaveSite")) window.ClickInPage(L"LeaveSite");
        break;
      case 5: window.Tab().Reload(); break;
      case 6: RunPending(); break;
      case 7: window.Tab().LoadFrame(L"http://ads.example/"); break;
      case 8: RaiseEvent(tracked, window); break;
      case 9:
        if (Toolbar().FindById(L"voTB_StatusBar")) window.ClickInToolbar(L"voTB_StatusBar");
        break;
      case 10:
        if (Toolbar().FindById(L"voSBTextField")) {
          window.TypeInToolbar(L"voSBTextField", L"w");
          if (OneIn(2)) window.PressInToolbar(L"voSBTextField", VK_RETURN);
        }
        break;
      case 11: AdvanceTimers(std::chrono::milliseconds{Pick(2000)}); break;
      case 12: StartOrStopHere(tracked, id); break;
      case 13: StartOrStopElsewhere(tracked, id); break;
      case 14: TakeIn(tracked); break;
      case 15:
        if (m_windows.size() > 1 && !tracked.otherThread.valid()) {
          Host().CloseWindow(id);
          m_windows.erase(id);
        }
        break;
      case 16:
        if (!Toolbar().FindById(kGuaranteeButton)) break;
        window.ClickInToolbar(kGuaranteeButton);
        if (OneIn(2)) AnswerGuaranteeTile();
        break;
      case 17: AnswerGuaranteeTile(); break;
    }
  }

  // When the pending pop-up is the guarantee's tile, shows it and asks to turn the guarantee off,
  // which the user declines or leaves unanswered; its dialog runs a message loop of its own.
  void AnswerGuaranteeTile() {
    const HWND popup = FindPopupWindow();
    if (!popup || !standin::CLiveDocument{GetWindow(popup, GW_CHILD)}.Element("DisableBGX")) return;
    const char* answer = OneIn(2) ? "CancelDisable" : "CloseDialog";
    const standin::CWhenShown question{L"#Disable", [answer](const standin::CLiveDocument& dialog) {
                                         ClickInView(dialog, answer);
                                       }};
    AnswerPopup("DisableBGX");
  }

  void RaiseEvent(Tracked& tracked, standin::CHostWindow& window) {
    const wchar_t* address = kAddresses[Pick(kEventAddresses)];
    switch (Pick(4)) {
      case 0: window.Tab().Raise<IBeforeNavigateEvent>({.url = address}); break;
      case 1: window.Tab().Raise<INewNavigationEvent>({.url = address, .flag = OneIn(2)}); break;
      case 2:
        window.Tab().Raise<IPageUrlUpdateEvent>({.flag = OneIn(2), .otherUrl = address});
        break;
      case 3:
        // The browser's word that the tab has arrived there, as after a redirect. The library
        // takes it: a choice to view the page carries over to the address, and so to a visit to
        // it, which the test can no longer judge.
        window.Tab().Raise<INavigateCompleteEvent>({.url = address});
        if (tracked.followsChoice && address != window.Url()) {
          tracked.isGuarded = false;
          tracked.arrivalUrl = address;
        }
        break;
    }
  }

  static void Choose(Tracked& tracked) {
    tracked.userChoseToView = true;
    tracked.followsChoice = true;
  }

  void StartOrStopHere(Tracked& tracked, WindowId id) {
    if (tracked.otherThread.valid()) return;
    tracked.isGuarded = false;
    if (tracked.isRunning) {
      Module().StopInstance(id);
      tracked.isRunning = false;
    } else {
      tracked.isRunning = Module().StartInstance(id) == S_OK;
    }
  }

  void StartOrStopElsewhere(Tracked& tracked, WindowId id) {
    if (tracked.otherThread.valid()) return;
    tracked.isGuarded = false;
    tracked.otherThreadStarts = OneIn(2);
    IFeatureModule* module = &Module();
    tracked.otherThread =
        std::async(std::launch::async, [module, id, starts = tracked.otherThreadStarts] {
          return starts ? module->StartInstance(id) : module->StopInstance(id);
        });
  }

  void TakeIn(Tracked& tracked) {
    if (!tracked.otherThread.valid()) return;
    const HRESULT result = tracked.otherThread.get();
    tracked.isRunning = tracked.otherThreadStarts && result == S_OK;
  }

  // Lets in what other threads sent to this one's windows, such as a stop's request to close a
  // pop-up, and nothing else: the test shows no pop-up, and the host's time stands still.
  static void TakeSentMessages() {
    MSG message;
    PeekMessageW(&message, nullptr, WM_NULL, WM_NULL, PM_NOREMOVE);
  }

  // A choice to view the page lasts until the tab shows another; a new visit to the same address
  // keeps it, and a block page may still be on the way to it.
  void EndChoicesThatAreOver() {
    const std::wstring_view blockPages = standin::BlockPageBaseUrl(Host().Profile().type);
    for (auto& [id, tracked] : m_windows) {
      const std::wstring& url = tracked.window->Url();
      if (url != kSite && !url.starts_with(blockPages)) tracked.userChoseToView = false;
    }
  }

  // Lets the host's queue run dry, and looks at every window.
  void Settle() {
    TakeSentMessages();
    RunPending();
    EndChoicesThatAreOver();
    for (auto& [id, tracked] : m_windows) {
      const std::wstring& url = tracked.window->Url();
      EXPECT_FALSE(tracked.isGuarded && !tracked.userChoseToView && url == kSite)
          << "window " << id << " shows the known fraud, and the user chose nothing, after"
          << ToUtf8(tracked.history);
    }
  }

  std::mt19937_64 m_random;
  std::map<WindowId, Tracked> m_windows;
};

TEST_F(AnyOrderOnDesktop, NeverBreaksLeavesNothingAndKeepsAFraudBlocked) {
  const uint64_t seed = SeedOfThisRun();
  printf("ANY_ORDER_SEED=%llu replays this run\n", static_cast<unsigned long long>(seed));
  fflush(stdout);
  SCOPED_TRACE(testing::Message() << "ANY_ORDER_SEED=" << seed);
  m_random.seed(seed);

  const BrowserType browsers[] = {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome};
  for (int round = 0; round < kRounds; ++round) RunRound(browsers[(seed + round) % 3]);
  EXPECT_GT(GuardedAllocationCount(), 0U);
}

}  // namespace
}  // namespace vo
