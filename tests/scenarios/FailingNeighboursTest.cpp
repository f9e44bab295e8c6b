// Whole sessions of a window, again and again, with one call into the library's neighbours failing
// each time: the first, then the second, and so on to the last.

#include <functional>
#include <set>

#include "tests/scenarios/SentClicks.h"
#include "tests/scenarios/pages/PageScenario.h"
#include "tests/support/AllocationFault.h"

namespace vo {
namespace {

constexpr wchar_t kSearchField[] = L"voSBTextField";
constexpr wchar_t kGuaranteeButton[] = L"voTB_BGX";
constexpr wchar_t kGuaranteeValues[] = LR"(Dynamic\QVO\Settings\BGX)";

using Effects = std::set<std::string>;

class FailingNeighboursOnDesktop : public PageScenario {
 protected:
  // Start, a blocked page, view anyway, the status pane, a search, the offer, stop. What fails on
  // the way makes the later steps do less, but never keeps them from being tried. Answers what
  // took effect.
  Effects RunSession() {
    Effects effects;
    const auto note = [&](bool happened, const char* effect) {
      if (happened) effects.insert(effect);
    };
    Clock().Advance(std::chrono::days{365});  // so that every session is offered the extensions

    standin::CHost& host = ReplaceHost(kBrowserTypeChrome);
    Rate(VerdictNamed("known-bad"));
    StartWindow(host, effects);

    Window().Visit(standin::kStartPage);
    Window().Visit(kSite);
    note(ClickInPage(L"ViewAnyway") && Window().Url() == kSite, "viewed anyway");

    if (Toolbar().FindById(L"voTB_StatusBar")) Window().ClickInToolbar(L"voTB_StatusBar");
    note(AnswerPopup("ClosePane"), "pane");

    if (Toolbar().FindById(kSearchField)) {
      Window().TypeInToolbar(kSearchField, L"w");
      Window().PressInToolbar(kSearchField, VK_RETURN);
    }
    note(Window().Url().find(L"q=w&") != std::wstring::npos, "searched");

    AdvanceTimers(std::chrono::seconds{1});
    note(AnswerPopup("NoThanks_ChromeAll"), "offered");

    EndHost();
    note(m_library.GetObjectCount() == 0, "nothing left");
    return effects;
  }

  // Start where the shopping guarantee is on, its button, its tile, and the question that turning
  // it off asks, which the user declines; stop. A session of its own, so that each of its failures
  // does not cost a whole session of the other kind as well.
  Effects RunGuaranteeSession() {
    Effects effects;
    const auto note = [&](bool happened, const char* effect) {
      if (happened) effects.insert(effect);
    };
    // A Chrome whose locale has the guarantee; the other session's has no preferences.
    Chrome().WriteExtensions({});
    Settings().SetDword(kGuaranteeValues, L"BGX_FeatureState_Chrome", 1);

    standin::CHost& host = ReplaceHost(kBrowserTypeChrome);
    StartWindow(host, effects);

    const bool hasButton = Toolbar().FindById(kGuaranteeButton) != nullptr;
    note(hasButton, "button");
    if (hasButton) Window().ClickInToolbar(kGuaranteeButton);
    {
      const standin::CWhenShown question{L"#Disable", [&](const standin::CLiveDocument& dialog) {
                                           note(ClickInView(dialog, "CancelDisable"), "dialog");
                                         }};
      note(AnswerPopup("DisableBGX"), "tile");
    }

    EndHost();
    DeleteFileW(Chrome().Path().c_str());
    note(m_library.GetObjectCount() == 0, "nothing left");
    return effects;
  }

  // Gives the host the library and a window with its instance, noting what took effect.
  void StartWindow(standin::CHost& host, Effects& effects) {
    if (host.Attach(m_library.Create<IFeatureModule>(CLSID_UIControllerFeatureModule)) == S_OK) {
      effects.insert("initialized");
    }
    SetWindow(host.AddWindow());
    m_browserWindows.GiveTo(Window());
    if (host.Module() && host.Module()->StartInstance(Window().Id()) == S_OK) {
      effects.insert("started");
    }
    RunPending();
  }

  bool ClickInPage(std::wstring_view element) {
    if (!Window().Page().FindById(element)) return false;
    Window().ClickInPage(element);
    return true;
  }

  using Session = std::function<Effects()>;

  // Runs the session with each failure point in turn, until it has one no more, and answers how
  // many it had. The plan fails the point that it is given, counted from the session's start.
  template <class Plan>
  uint32_t FailEachPoint(const Plan& plan) {
    uint32_t points = 0;
    for (;; ++points) {
      const std::optional<std::string> failed = plan(points);
      if (!failed) return points;
      EXPECT_TRUE(m_effects.contains("nothing left"))
          << "failing " << *failed << ", point " << points;
    }
  }

  // The session with each call of the neighbours that it makes failing in turn.
  void FailEachCall(const Session& run, const Effects& whole) {
    run();  // learns what the library learns once for the life of the process

    for (const char* operations : {"host.", "qkConf.", "qkPipe."}) {
      SCOPED_TRACE(operations);
      const uint32_t before = probe::CallCount(operations);
      ASSERT_EQ(run(), whole);
      const uint32_t calls = probe::CallCount(operations) - before;

      const uint32_t failed = FailEachPoint([&](uint32_t skip) {
        probe::Fail(operations, {.skip = skip, .times = 1});
        m_effects = run();
        std::optional<std::string> operation = probe::LastFailedOperation();
        probe::ClearFaults();
        return operation;
      });
      EXPECT_EQ(failed, calls);
    }
  }

  // The session with each allocation of the library's failing in turn.
  void FailEachAllocation(const Session& run, const Effects& whole) {
    run();
    uint32_t allocations = 0;
    {
      const CAllocationFault none{UINT32_MAX, m_library.Module()};
      ASSERT_EQ(run(), whole);
      allocations = none.AllocationCount();
    }

    const uint32_t failed = FailEachPoint([&](uint32_t skip) -> std::optional<std::string> {
      const CAllocationFault fault{skip, m_library.Module()};
      m_effects = run();
      if (!fault.HasStruck()) return std::nullopt;
      return "allocation";
    });
    EXPECT_EQ(failed, allocations);
  }

  const CBareBrowserWindows m_browserWindows;
  Effects m_effects;
};

const Effects kWholeSession{"initialized", "started", "viewed anyway", "pane",
                            "searched",    "offered", "nothing left"};
const Effects kWholeGuaranteeSession{"initialized", "started", "button",
                                     "tile",        "dialog",  "nothing left"};

TEST_F(FailingNeighboursOnDesktop, BreakNothingAndLeaveNothingBehind) {
  FailEachCall([this] { return RunSession(); }, kWholeSession);
}

TEST_F(FailingNeighboursOnDesktop, OfAllocationsBreakNothingAndLeaveNothingBehind) {
  FailEachAllocation([this] { return RunSession(); }, kWholeSession);
}

TEST_F(FailingNeighboursOnDesktop, BreakNothingOfTheShoppingGuarantee) {
  FailEachCall([this] { return RunGuaranteeSession(); }, kWholeGuaranteeSession);
}

TEST_F(FailingNeighboursOnDesktop, OfAllocationsBreakNothingOfTheShoppingGuarantee) {
  FailEachAllocation([this] { return RunGuaranteeSession(); }, kWholeGuaranteeSession);
}

}  // namespace
}  // namespace vo
