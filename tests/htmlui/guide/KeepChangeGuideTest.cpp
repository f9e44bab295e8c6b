#include <oleacc.h>

#include <thread>

#include "htmlui/WindowQueries.h"
#include "htmlui/document/OrvHTMLLoader.h"
#include "htmlui/guide/ChromeKeepChangeGuide.h"
#include "platform/automation/ChromeBubble.h"
#include "support/Format.h"
#include "tests/support/Popups.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using standin::CChromeBubble;
using standin::CLiveDocument;

TEST(SettingsBubble, IsKnownByAQuestionOneLinkAndTwoButtons) {
  const struct {
    std::vector<const wchar_t*> texts;
    size_t links;
    size_t buttons;
    size_t total;
    bool expected;
  } cases[] = {
      {{L"Keep it?"}, 1, 2, 11, true},
      {{L"Keep it?"}, 1, 2, 17, true},
      {{L"Keep it?"}, 1, 2, 10, false},
      {{L"Keep it?"}, 1, 2, 18, false},
      {{L"Keep it?"}, 0, 2, 12, false},
      {{L"Keep it?"}, 2, 2, 12, false},
      {{L"Keep it?"}, 1, 1, 12, false},
      {{L"Keep it?"}, 1, 3, 12, false},
      {{L"", L"ab", L"Keep it?\u200F", L"Changed."}, 1, 2, 12, true},
      {{L"Changed.", L"Keep it?"}, 1, 2, 12, false},
      {{L"Keep it?  "}, 1, 2, 12, false},
      {{L"a?"}, 1, 2, 12, false},
  };
  for (const auto& row : cases) {
    std::vector<AccessiblePart> parts(row.links, {ROLE_SYSTEM_LINK, L"Why?"});
    parts.insert(parts.end(), row.buttons, {ROLE_SYSTEM_PUSHBUTTON});
    for (const wchar_t* text : row.texts) parts.push_back({ROLE_SYSTEM_STATICTEXT, text});
    parts.resize(row.total, {ROLE_SYSTEM_GRAPHIC});
    EXPECT_EQ(LooksLikeSettingsBubble(parts), row.expected) << "row " << &row - cases;
  }
}

class KeepChangeGuideOnDesktop : public ProductTest {
 protected:
  static constexpr RECT kBubbleRect{600, 90, 960, 200};

  [[nodiscard]] static std::optional<CLiveDocument> Shown() {
    return CLiveDocument::Find(L"CHROME_KEEP_CHANGE.HTML");
  }

  void OpenBubble() { m_bubble.emplace(m_automation, m_browser.Top(), kBubbleRect); }

  CLiveDocument ShowGuide(KeepChangeState state = KeepChangeState::kHomePage) {
    EXPECT_TRUE(m_guide->LocateSettingsBubble(state));
    EXPECT_EQ(m_guide->ShowChromeKeepChangeDialog(), S_OK);
    return Shown().value();
  }

  standin::CAutomationRegistration m_automation;
  CBareBrowserWindows m_browser;
  std::optional<CChromeBubble> m_bubble;
  std::optional<CChromeKeepChangeGuide> m_guide{std::in_place};
};

TEST_F(KeepChangeGuideOnDesktop, StandsBelowTheBubbleWithoutTheFocusAndGoesWithIt) {
  for (const auto& [state, heading] : {std::pair{KeepChangeState::kHomePage, L"home page"},
                                       std::pair{KeepChangeState::kDefaultSearch, L"search"}}) {
    OpenBubble();
    const CLiveDocument guide = ShowGuide(state);
    const RECT rect = WindowRectOf(guide.TopWindow()).value();
    EXPECT_EQ(std::pair(rect.left, rect.top), std::pair(600L, 200L));
    EXPECT_EQ(GetActiveWindow(), m_bubble->Handle());
    EXPECT_THAT(guide.Text("body"),
                testing::StartsWith(Format(L"About your new {} Choose", heading)));

    standin::ClickAt(CenterOf(kBubbleRect));
    EXPECT_FALSE(IsWindow(guide.View()));
    EXPECT_EQ(m_guide->ShowChromeKeepChangeDialog(), E_FAIL);
  }
}

TEST_F(KeepChangeGuideOnDesktop, ABubbleFoundAgainKeepsOneGuideAndOneHandler) {
  OpenBubble();
  const CLiveDocument guide = ShowGuide();
  ShowWindow(guide.TopWindow(), SW_HIDE);
  EXPECT_EQ(ShowGuide().View(), guide.View());
  EXPECT_EQ(m_automation.HandlerCount(), 1U);

  // As UI Automation does, and while this thread is too busy to answer.
  std::jthread{[&] { m_automation.RaiseWindowClosed(m_bubble->Handle()); }}.join();
  standin::PumpMessages();
  EXPECT_FALSE(IsWindow(guide.View()));
}

TEST_F(KeepChangeGuideOnDesktop, IsClosedOnItsOwnThreadWhenTheBubbleClosesOnAnother) {
  // What UI Automation's thread could do with the engine's window itself: it stays open.
  ComPtr<IOrvHTMLWindow> window;
  ASSERT_EQ(CreateOrvHTMLWindow(window), kFrameworkOk);
  HWND handle = nullptr;
  const auto document = MakeObject<CChromeKeepChangeDlg>(KeepChangeState::kHomePage);
  ASSERT_EQ(window->Create(GetDesktopWindow(), document.Get(), &handle), S_OK);
  std::jthread{[&] { window->Close(); }}.join();
  standin::PumpMessages();
  EXPECT_TRUE(IsWindow(handle));
  window->Close();
  EXPECT_FALSE(IsWindow(handle));

  OpenBubble();
  const CLiveDocument guide = ShowGuide();
  std::jthread{[&] { m_automation.RaiseWindowClosed(m_bubble->Handle()); }}.join();
  EXPECT_TRUE(IsWindow(guide.View())) << "closed before its thread was free";
  standin::PumpMessages();
  EXPECT_FALSE(IsWindow(guide.View()));
}

TEST_F(KeepChangeGuideOnDesktop, TakesItsWindowAndItsHandlerWithItWhenItEnds) {
  OpenBubble();
  const CLiveDocument guide = ShowGuide();
  m_guide.reset();
  EXPECT_FALSE(IsWindow(guide.View()));
  EXPECT_EQ(m_automation.HandlerCount(), 0U);
  EXPECT_EQ(LiveObjectCount(), 0U);
}

TEST_F(KeepChangeGuideOnDesktop, FindsNothingWithoutABubbleThatItCanWatch) {
  const auto expectNothing = [&](const char* because) {
    EXPECT_FALSE(m_guide->LocateSettingsBubble(KeepChangeState::kHomePage)) << because;
    EXPECT_EQ(m_automation.HandlerCount(), 0U) << because;
    EXPECT_EQ(m_guide->ShowChromeKeepChangeDialog(), E_FAIL) << because;
  };
  expectNothing("Chrome has no window");
  {
    const CPlainWindow chrome{L"Chrome_WidgetWin_1", {}};
    expectNothing("Chrome's window has no owner");
  }
  m_bubble.emplace(m_automation, m_browser.Top(), RECT{600, 90, 600, 200});
  expectNothing("the bubble has no width");

  OpenBubble();
  for (const char* operation :
       {"Create", "ElementFromHandle", "CreateTrueCondition", "FindAll", "GetLength", "GetElement",
        "GetProperty", "GetName", "GetRect", "GetWindow", "AddHandler"}) {
    probe::Fail(std::string{"Automation."} + operation);
    expectNothing(operation);
    probe::ClearFaults();
  }
  probe::Fail("Automation.GetElement", {.times = 1});
  EXPECT_TRUE(m_guide->LocateSettingsBubble(KeepChangeState::kHomePage)) << "one element is gone";
}

}  // namespace
}  // namespace vo
