// A whole session of a window, again and again, with one call into the library's neighbours failing
// each time: the first, then the second, and so on to the last.

#include <set>

#include "htmlui/popup/PopupWindowImpl.h"
#include "platform/html/Inspection.h"
#include "tests/scenarios/pages/PageScenario.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/Popups.h"

namespace vo {
namespace {

constexpr wchar_t kSearchField[] = L"voSBTextField";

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
    note(host.Attach(m_library.Create<IFeatureModule>(CLSID_UIControllerFeatureModule)) == S_OK,
         "initialized");
    SetWindow(host.AddWindow());
    m_browserWindows.GiveTo(Window());
    note(host.Module() && host.Module()->StartInstance(Window().Id()) == S_OK, "started");
    RunPending();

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

  bool ClickInPage(std::wstring_view element) {
    if (!Window().Page().FindById(element)) return false;
    Window().ClickInPage(element);
    return true;
  }

  // Shows the pop-up that is pending, if there is one, and clicks its button. The click is sent
  // to the view rather than put on the screen, which is many times faster.
  static bool AnswerPopup(const char* button) {
    const HWND popup = FindPopupWindow();
    if (!popup) return false;
    if (KillTimer(popup, kPopupTimerDeferredShow))
      SendMessageW(popup, WM_TIMER, kPopupTimerDeferredShow, 0);
    const standin::CLiveDocument document{GetWindow(popup, GW_CHILD)};
    const auto inspector = Query<standin::IElementInspector>(document.Element(button));
    POINT point{};
    if (!IsWindowVisible(popup) || !inspector || inspector->GetClickPoint(&point) != S_OK)
      return false;
    const LPARAM where = MAKELPARAM(point.x, point.y);
    SendMessageW(document.View(), WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageW(document.View(), WM_LBUTTONUP, 0, where);
    return !IsWindow(popup) || !IsWindowVisible(popup);
  }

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

  const CBareBrowserWindows m_browserWindows;
  Effects m_effects;
};

const Effects kWholeSession{"initialized", "started", "viewed anyway", "pane",
                            "searched",    "offered", "nothing left"};

TEST_F(FailingNeighboursOnDesktop, BreakNothingAndLeaveNothingBehind) {
  RunSession();  // learns what the library learns once for the life of the process

  for (const char* operations : {"host.", "qkConf.", "qkPipe."}) {
    SCOPED_TRACE(operations);
    const uint32_t before = probe::CallCount(operations);
    ASSERT_EQ(RunSession(), kWholeSession);
    const uint32_t calls = probe::CallCount(operations) - before;

    const uint32_t failed = FailEachPoint([&](uint32_t skip) {
      probe::Fail(operations, {.skip = skip, .times = 1});
      m_effects = RunSession();
      std::optional<std::string> operation = probe::LastFailedOperation();
      probe::ClearFaults();
      return operation;
    });
    EXPECT_EQ(failed, calls);
  }
}

TEST_F(FailingNeighboursOnDesktop, OfAllocationsBreakNothingAndLeaveNothingBehind) {
  RunSession();
  uint32_t allocations = 0;
  {
    const CAllocationFault none{UINT32_MAX, m_library.Module()};
    ASSERT_EQ(RunSession(), kWholeSession);
    allocations = none.AllocationCount();
  }

  const uint32_t failed = FailEachPoint([&](uint32_t skip) -> std::optional<std::string> {
    const CAllocationFault fault{skip, m_library.Module()};
    m_effects = RunSession();
    if (!fault.HasStruck()) return std::nullopt;
    return "allocation";
  });
  EXPECT_EQ(failed, allocations);
}

}  // namespace
}  // namespace vo
