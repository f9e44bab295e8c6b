#include <gtest/gtest.h>

#include "htmlui/popup/DismissalRules.h"

namespace vo {
namespace {

using enum PopupReaction;

struct Place {
  POINT point;
  TopWindow under;
};

constexpr Place kAnchor{{110, 60}, TopWindow::kBrowser};
constexpr Place kToolbar{{400, 60}, TopWindow::kBrowser};
constexpr Place kTitleBar{{400, 20}, TopWindow::kBrowser};
constexpr Place kBorder{{3, 20}, TopWindow::kBrowser};
constexpr Place kPage{{500, 400}, TopWindow::kBrowser};
constexpr Place kPopup{{150, 150}, TopWindow::kPopup};
constexpr Place kPopupsMenu{{350, 150}, TopWindow::kOwnedByPopup};
constexpr Place kCoveredPopup{{150, 150}, TopWindow::kOther};
constexpr Place kOtherProgram{{900, 400}, TopWindow::kOther};
constexpr Place kNowhere{{-50, -50}, TopWindow::kNone};

MouseFacts Mouse(UINT message, const Place& place) {
  return {.message = message,
          .point = place.point,
          .under = place.under,
          .anchor = {100, 50, 200, 80},
          .popup = {100, 80, 300, 250},
          .hostWindow = {0, 45, 800, 85},
          .contentArea = RECT{0, 85, 800, 600},
          .browserInterior = RECT{8, 8, 792, 592},
          .hasAutoCloseTime = true};
}

struct Step {
  UINT message;
  Place place;
  PopupReaction expected;
};

void ExpectReactions(PopupKind kind, std::initializer_list<Step> steps) {
  CDismissalRules rules{kind};
  for (const Step& step : steps) {
    EXPECT_EQ(rules.OnMouse(Mouse(step.message, step.place)), step.expected)
        << "kind " << static_cast<UINT>(kind) << ", step " << &step - steps.begin();
  }
}

TEST(DismissalRules, MostKindsGoOnALeftClickOnAnotherWindow) {
  for (const UINT kind : {0, 1, 2, 5, 7, 9, 10, 11, 14}) {
    ExpectReactions(PopupKind{kind}, {{WM_LBUTTONDOWN, kPage, kDismiss},
                                      {WM_NCLBUTTONDOWN, kOtherProgram, kDismiss},
                                      {WM_LBUTTONDOWN, kToolbar, kind == 9 ? kStay : kDismiss},
                                      {WM_LBUTTONDOWN, kPopup, kStay},
                                      {WM_LBUTTONDOWN, kNowhere, kStay},
                                      {WM_LBUTTONUP, kPage, kStay},
                                      {WM_RBUTTONDOWN, kPage, kStay},
                                      {WM_MOUSEMOVE, kPage, kStay}});
  }
}

TEST(DismissalRules, AClickSparesAnActivePopupAndOneBesideACompanion) {
  for (const auto fact : {&MouseFacts::popupIsActive, &MouseFacts::overCompanion}) {
    MouseFacts click = Mouse(WM_LBUTTONDOWN, kOtherProgram);
    click.*fact = true;
    EXPECT_EQ(CDismissalRules{kPopupKindNotification}.OnMouse(click), kStay);
  }
  EXPECT_TRUE(IsCompanionWindow(L"h-smile-popup", L""));
  EXPECT_TRUE(IsCompanionWindow(L"SCITER-POPUP-W2", L""));
  EXPECT_TRUE(IsCompanionWindow(L"IPTip_Main_Window", L""));
  EXPECT_TRUE(IsCompanionWindow(L"OrvHTMLWindow", L""));
  EXPECT_TRUE(IsCompanionWindow(L"DirectUIHWND", L"IPTip_Main_Window"));
  EXPECT_FALSE(IsCompanionWindow(L"DirectUIHWND", L"CabinetWClass"));
  EXPECT_FALSE(IsCompanionWindow(L"Button", L"IPTip_Main_Window"));
  EXPECT_FALSE(IsCompanionWindow(L"OrvHTMLDialog", L""));
}

TEST(DismissalRules, AHoverPanelGoesWhenThePointerLeavesOrTheWheelTurns) {
  ExpectReactions(kPopupKindHoverPanel, {{WM_MOUSEMOVE, kAnchor, kStay},
                                         {WM_MOUSEMOVE, kPopup, kStay},
                                         {WM_LBUTTONDOWN, kPopup, kStay},
                                         {WM_LBUTTONDOWN, kAnchor, kDismiss},
                                         {WM_NCLBUTTONDOWN, kTitleBar, kDismiss},
                                         {WM_MOUSEMOVE, kPage, kCloseAndRestoreFocus},
                                         {WM_MOUSEWHEEL, kPopup, kCloseAndRestoreFocus}});
}

TEST(DismissalRules, ADropDownStaysForClicksOnItselfAndLeftClicksOnItsAnchor) {
  ExpectReactions(kPopupKindDropDown, {{WM_LBUTTONDOWN, kAnchor, kStay},
                                       {WM_RBUTTONDOWN, kAnchor, kDismiss},
                                       {WM_LBUTTONDOWN, kPopup, kStopAutoClose},
                                       {WM_RBUTTONUP, kPopup, kStopAutoClose},
                                       {WM_NCLBUTTONDOWN, kPopup, kStay},
                                       {WM_LBUTTONDOWN, kCoveredPopup, kDismissIfOpen},
                                       {WM_LBUTTONUP, kPage, kDismissIfOpen},
                                       {WM_NCLBUTTONUP, kTitleBar, kDismissIfOpen},
                                       {WM_NCRBUTTONDOWN, kTitleBar, kStay},
                                       {WM_MOUSEMOVE, kPage, kStay}});
}

TEST(DismissalRules, ATimedPanelPausesUnderThePointerAndGoesForTheTitleBar) {
  ExpectReactions(kPopupKindTimedPanel, {{WM_MOUSEMOVE, kPage, kStay},
                                         {WM_MOUSEMOVE, kPopup, kStopAutoClose},
                                         {WM_MOUSEMOVE, kPopupsMenu, kStay},
                                         {WM_NCMOUSEMOVE, kTitleBar, kRestartAutoClose},
                                         {WM_MOUSEMOVE, kPage, kStay},
                                         {WM_LBUTTONDOWN, kPage, kStay},
                                         {WM_NCLBUTTONDOWN, kOtherProgram, kStay},
                                         {WM_NCLBUTTONDBLCLK, kTitleBar, kDismiss}});
  MouseFacts untimed = Mouse(WM_MOUSEMOVE, kPopup);
  untimed.hasAutoCloseTime = false;
  EXPECT_EQ(CDismissalRules{kPopupKindTimedPanel}.OnMouse(untimed), kStay);
}

TEST(DismissalRules, AnElementAnchoredPopupGoesOnlyForClicksOnTheBrowsersOwnControls) {
  ExpectReactions(kPopupKindElementAnchored, {{WM_LBUTTONDOWN, kTitleBar, kDismissIfOpen},
                                              {WM_NCRBUTTONDBLCLK, kTitleBar, kDismissIfOpen},
                                              {WM_LBUTTONUP, kTitleBar, kStay},
                                              {WM_LBUTTONDOWN, kToolbar, kStay},
                                              {WM_LBUTTONDOWN, kPage, kStay},
                                              {WM_NCLBUTTONDOWN, kBorder, kStay},
                                              {WM_LBUTTONDOWN, kOtherProgram, kStay}});
  CDismissalRules rules{kPopupKindElementAnchored};
  for (const auto lost : {&MouseFacts::contentArea, &MouseFacts::browserInterior}) {
    MouseFacts click = Mouse(WM_LBUTTONDOWN, kOtherProgram);
    (click.*lost).reset();
    EXPECT_EQ(rules.OnMouse(click), kDismissIfOpen);
    click.popupIsVisible = false;
    EXPECT_EQ(rules.OnMouse(click), kStay);
  }
}

TEST(DismissalRules, LosingTheActivationDismissesAShownPopup) {
  for (UINT kind = 0; kind <= 15; ++kind) {
    SCOPED_TRACE(kind);
    CDismissalRules rules{PopupKind{kind}};
    const bool lingers = kind == 6 || kind == 8;
    EXPECT_EQ(rules.OnActivation({}), !lingers);
    EXPECT_EQ(rules.OnActivation({.cursorInHostWindow = true}), !lingers && kind != 9);
    EXPECT_FALSE(rules.OnActivation({.activated = true}));
    EXPECT_FALSE(rules.OnActivation({.popupIsShown = false}));
    EXPECT_TRUE(rules.OnActivation({.activated = true, .internetExplorerIsMinimized = true}));
    EXPECT_EQ(rules.OnActivation({.otherIsModalWindow = true}), !lingers && kind != 7);
  }
}

TEST(DismissalRules, ADropDownMayLoseTheActivationToAClickOnItsAnchor) {
  CDismissalRules rules{kPopupKindDropDown};
  ASSERT_EQ(rules.OnMouse(Mouse(WM_LBUTTONDOWN, kAnchor)), kStay);
  EXPECT_FALSE(rules.OnActivation({}));
  ASSERT_EQ(rules.OnMouse(Mouse(WM_MOUSEMOVE, kAnchor)), kStay);
  EXPECT_TRUE(rules.OnActivation({}));
}

TEST(DismissalRules, TheOwnerOfAModalWindowWaitsForItAndThenComesBack) {
  CDismissalRules rules{kPopupKindModalOwner};
  MouseFacts click = Mouse(WM_LBUTTONDOWN, kPage);
  ASSERT_FALSE(rules.OnActivation({.otherIsModalWindow = true}));
  click.modalWindowExists = true;
  EXPECT_EQ(rules.OnMouse(click), kStay);
  EXPECT_FALSE(rules.OnActivation({.modalWindowExists = true}));

  click.modalWindowExists = false;
  EXPECT_EQ(rules.OnMouse(click), kActivate);
  EXPECT_EQ(rules.OnMouse(click), kDismiss);

  ASSERT_FALSE(rules.OnActivation({.otherIsModalWindow = true}));
  EXPECT_TRUE(rules.OnActivation({.modalWindowExists = false}));
}

}  // namespace
}  // namespace vo
