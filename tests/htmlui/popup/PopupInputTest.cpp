#include "tests/htmlui/popup/SampleClient.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

using standin::ClickAt;
using standin::MoveMouseTo;
using standin::PressKey;
using standin::PumpMessages;

class PopupInputOnDesktop : public SamplePopupTest {};

TEST_F(PopupInputOnDesktop, ClicksReachTheClientOnceAndACloseActionIsCounted) {
  const auto page = Open(kPopupKindNotification);
  for (const char* element : {"go", "more", "box", "box", "almost", "close"}) {
    ASSERT_TRUE(page.Click(element)) << element;
  }
  EXPECT_THAT(m_client->heard, ElementsAre(L"button go", L"link more", L"box on", L"box off",
                                           L"button almost", L"dismiss"));
  EXPECT_EQ(Settings().Dword(L"WQN\\Support\\Telemetry\\Keyvane\\KVNTLB_CLOSEPOPUP", L"hits"), 1U);
  ExpectNothingOpen();
}

TEST_F(PopupInputOnDesktop, AClickOutsideDismissesWithOrWithoutTheActivation) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox}) {
    UseBrowser(browser);
    for (const PopupKind kind : {kPopupKindToolbarPanel, kPopupKindNotification}) {
      Open(kind);
      ClickAt(kOnPage);
      EXPECT_THAT(m_client->heard, ElementsAre(L"dismiss")) << static_cast<UINT>(kind);
      ExpectNothingOpen();
    }
  }
}

TEST_F(PopupInputOnDesktop, EscapeClosesUnlessTheClientHandlesIt) {
  Open(kPopupKindToolbarPanel);
  m_client->handlesKeys = true;
  PressKey(VK_ESCAPE);
  m_client->handlesKeys = false;
  PressKey('A');
  EXPECT_EQ(State(), kPopupShown);

  PressKey(VK_ESCAPE);
  EXPECT_THAT(m_client->heard, ElementsAre(L"dismiss"));
  ExpectNothingOpen();
}

TEST_F(PopupInputOnDesktop, TheClientOfAnOfferPageMayRefuseToGo) {
  Open(kPopupKindOfferPage);
  m_client->dismissAnswer = E_ABORT;
  ClickAt(kOnPage);
  EXPECT_THAT(m_client->heard, ElementsAre(L"dismiss"));
  EXPECT_TRUE(m_client->IsVisible());

  m_client->dismissAnswer = S_OK;
  ClickAt(kOnPage);
  ExpectNothingOpen();
}

TEST_F(PopupInputOnDesktop, ADropDownStaysForItsAnchorAndAClickInItStopsItsTime) {
  const auto page = Open(kPopupKindDropDown);
  m_client->SetAutoCloseTimeout(60'000);
  ASSERT_TRUE(page.Click("go"));
  EXPECT_FALSE(ExpireAutoClose());
  ClickAt(CenterOf(kAnchor));
  EXPECT_EQ(State(), kPopupShown);
  ClickAt(kOnPage);
  ExpectNothingOpen();
}

TEST_F(PopupInputOnDesktop, ATimedPanelStartsItsTimeAnewWhenThePointerLeaves) {
  MoveMouseTo(kOnPage);
  Open(kPopupKindTimedPanel);
  m_client->SetAutoCloseTimeout(60'000);
  MoveMouseTo(CenterOf(PopupRect()));
  EXPECT_FALSE(ExpireAutoClose());
  MoveMouseTo(kOnPage);
  EXPECT_TRUE(ExpireAutoClose());
  ExpectNothingOpen();

  Open(kPopupKindNotification);
  EXPECT_THAT(m_hooks.Types(), ElementsAre(WH_MOUSE)) << "the type of hook sticks";
}

TEST_F(PopupInputOnDesktop, OnlyAnActivationStateOfNoughtDismisses) {
  Open(kPopupKindToolbarPanel);
  // The high word tells whether the window is minimized; what counts is the whole state.
  SendMessageW(FindPopupWindow(), WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, TRUE), 0);
  PumpMessages();
  EXPECT_EQ(State(), kPopupShown);
  SendMessageW(FindPopupWindow(), WM_ACTIVATE, WA_INACTIVE, 0);
  PumpMessages();
  ExpectNothingOpen();
}

TEST_F(PopupInputOnDesktop, AModalWindowOfTheBrowserDoesNotDismissItsOwner) {
  Open(kPopupKindModalOwner);
  {
    const CPlainWindow modal{L"alternate modal top most",
                             {.style = WS_POPUP | WS_VISIBLE, .bounds = {600, 300, 700, 400}}};
    ClickAt({650, 350});
    SetActiveWindow(m_screen.Top());
  }
  MoveMouseTo(kOnPage);
  EXPECT_EQ(GetActiveWindow(), FindPopupWindow());
  ClickAt(kOnPage);
  ExpectNothingOpen();
}

TEST_F(PopupInputOnDesktop, InternetExplorerLosesTheFullScreenKeyAndGetsItsFocusBack) {
  UseBrowser(kBrowserTypeIE);
  const auto reachesWindow = [](WORD key) {
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    MSG message{};
    const bool reached = PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    PumpMessages();
    return reached;
  };
  Open(kPopupKindToolbarPanel);
  EXPECT_THAT(m_hooks.Types(), ElementsAre(WH_MOUSE, WH_KEYBOARD));
  EXPECT_FALSE(reachesWindow(VK_F11));
  EXPECT_TRUE(reachesWindow(VK_F9));

  const CPlainWindow other{L"Other", {.style = WS_POPUP | WS_VISIBLE, .bounds = {0, 0, 50, 50}}};
  ASSERT_EQ(GetForegroundWindow(), other.Handle());
  PumpMessages();
  ExpectNothingOpen();
  EXPECT_EQ(GetForegroundWindow(), m_screen.Top());
  EXPECT_TRUE(reachesWindow(VK_F11));
}

TEST_F(PopupInputOnDesktop, InternetExplorerLeavesTheFocusWithAModalDialogOfItsOwn) {
  UseBrowser(kBrowserTypeIE);
  Open(kPopupKindToolbarPanel);
  // As a modal dialog of the browser does: it disables its owner and takes the foreground.
  EnableWindow(m_screen.Top(), FALSE);
  const CPlainWindow dialog{
      L"Dialog",
      {.parent = m_screen.Top(), .style = WS_POPUP | WS_VISIBLE, .bounds = {400, 300, 600, 400}}};
  ASSERT_EQ(GetForegroundWindow(), dialog.Handle());
  PumpMessages();
  ExpectNothingOpen();
  EXPECT_EQ(GetForegroundWindow(), dialog.Handle());
  EnableWindow(m_screen.Top(), TRUE);
}

TEST_F(PopupInputOnDesktop, AnElementAnchoredPopupFollowsThePageUntilItNoLongerFits) {
  const ComPtr<IPopupWindow> popup = NewPopup();
  EXPECT_EQ(LoadWithWindowId(popup, kPopupKindElementAnchored, 0), E_FAIL);
  ASSERT_EQ(LoadWithWindowId(popup, kPopupKindElementAnchored, Window().Id()), S_OK);
  ShowPendingPopup();
  EXPECT_THAT(m_hooks.Types(), ElementsAre(WH_MOUSE, WH_CALLWNDPROCRET));
  const LONG bar = GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(PopupRect(), (RECT{664 - bar, 140, 1024 - bar, 768}));

  ClickAt({100, 400});
  MoveWindow(m_screen.Page(), 0, 200, 800, 400, TRUE);
  PumpMessages();
  EXPECT_EQ(PopupRect(), (RECT{440 - bar, 200, 800 - bar, 600}));

  MoveWindow(m_screen.Page(), 0, 200, 179, 400, TRUE);
  PumpMessages();
  ExpectNothingOpen();
}

}  // namespace
}  // namespace vo
