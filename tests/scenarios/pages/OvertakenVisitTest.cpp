// A visit to a fraud, or the way to it that the user chose, that something else overtakes at each
// of the turns that it takes in the host's queue.

#include <functional>

#include "tests/scenarios/pages/PageScenario.h"

namespace vo {
namespace {

// More than a visit with its block page takes.
constexpr int kMostTurns = 16;

using Action = std::function<void(standin::CHostWindow&)>;

const struct {
  const char* name;
  Action overtake;
} kOvertakers[] = {
    {"another visit", [](auto& window) { window.Tab().GoTo(kOtherSite); }},
    {"a second visit", [](auto& window) { window.Tab().GoTo(kSite); }},
    {"a reload", [](auto& window) { window.Tab().Reload(); }},
    {"a frame", [](auto& window) { window.Tab().LoadFrame(L"http://ads.example/"); }},
    {"a frame, two reloads and a search",
     [](auto& window) {
       window.Tab().LoadFrame(L"http://ads.example/");
       window.Tab().Reload();
       window.Tab().Reload();
       if (window.Toolbar().Document().FindById(L"voSBTextField")) {
         window.TypeInToolbar(L"voSBTextField", L"w");
       }
     }},
};

class OvertakenVisit : public PageScenario {
 protected:
  // Lets what has set out take `turns` turns before `overtake`, and then runs the rest.
  void Overtake(int turns, const Action& overtake) {
    for (int turn = 0; turn < turns && Host().States().RunOne(); ++turn) {
    }
    overtake(Window());
    RunPending();
  }

  template <class Check>
  void ForEachTurnOfEach(Check check) {
    for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
      for (const auto& [name, overtake] : kOvertakers) {
        for (int turns = 0; turns < kMostTurns; ++turns) {
          SCOPED_TRACE(testing::Message() << "browser " << static_cast<int>(browser) << ", " << name
                                          << " after " << turns << " turns");
          Start(browser, "known-bad");
          check(turns, overtake);
        }
      }
    }
  }
};

TEST_F(OvertakenVisit, LeavesTheFraudBlocked) {
  ForEachTurnOfEach([&](int turns, const Action& overtake) {
    Window().Tab().GoTo(kSite);
    Overtake(turns, overtake);
    EXPECT_NE(Window().Url(), kSite);
    Window().Visit(kSite);
    EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  });
}

// The fraud may load by the choice, and the next visit to it from elsewhere is blocked again.
TEST_F(OvertakenVisit, OfAChoiceToViewItAnywayLetsOnlyThatVisitThrough) {
  ForEachTurnOfEach([&](int turns, const Action& overtake) {
    Window().Visit(kSite);
    Window().Tab().Press(Window().Page().FindById(L"ViewAnyway"));
    Overtake(turns, overtake);
    Window().Visit(kOtherSite);
    Window().Visit(kSite);
    EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  });
}

// The block is decided one turn before the toolbar hears of it. The fraud's own navigation is held
// back then, and a frame's only noted, since the tab is on its way to the block page.
TEST_F(OvertakenVisit, ByItsOwnCancelableNavigationBeforeTheToolbarShowsTheBlockIsTurnedBack) {
  const struct {
    const char* name;
    bool ofFrame;
  } cases[] = {{"the page", false}, {"a frame", true}};
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
    for (const auto& [name, ofFrame] : cases) {
      SCOPED_TRACE(testing::Message() << "browser " << static_cast<int>(browser) << ", " << name);
      Start(browser, "known-bad");
      (void)probe::TakeRecords("host.NavigateToResource");
      Window().Tab().GoTo(kSite);
      while (probe::Records("host.NavigateToResource").empty() && Host().States().RunOne()) {
      }
      ASSERT_THAT(probe::Records("host.NavigateToResource"), testing::SizeIs(1));
      ASSERT_NE(Colour(), L"Red");

      const standin::EventOutcome outcome =
          Window().Tab().Raise<INavigateCancelableEvent>({.url = kSite, .flag = ofFrame});
      EXPECT_EQ(outcome.cancelled, !ofFrame);
      RunPending();
      EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
      EXPECT_EQ(Colour(), L"Red");
    }
  }
}

// A window whose instance starts in the middle of a visit, or starts again, may show what it did
// not see, but blocks the next one.
TEST_F(OvertakenVisit, ByAStartLeavesTheNextVisitBlocked) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
    for (const bool wasRunning : {false, true}) {
      for (int turns = 0; turns < kMostTurns; ++turns) {
        SCOPED_TRACE(testing::Message() << "browser " << static_cast<int>(browser) << ", running "
                                        << wasRunning << ", after " << turns << " turns");
        Start(browser, "known-bad");
        IFeatureModule& module = *Host().Module();
        if (!wasRunning) module.StopInstance(Window().Id());
        Window().Tab().GoTo(kSite);
        Overtake(turns, [&](auto& window) {
          if (wasRunning) module.StopInstance(window.Id());
          EXPECT_EQ(module.StartInstance(window.Id()), S_OK);
        });
        Window().Visit(kSite);
        EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
      }
    }
  }
}

}  // namespace
}  // namespace vo
