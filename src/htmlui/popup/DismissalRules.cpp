#include "htmlui/popup/DismissalRules.h"

#include <algorithm>
#include <initializer_list>

#include "sdk/html/Window.h"
#include "support/Text.h"

namespace vo {
namespace {

using enum PopupReaction;

constexpr std::wstring_view kTouchKeyboardClass = L"IPTip_Main_Window";
constexpr std::wstring_view kCompanionClasses[] = {L"H-SMILE-POPUP", L"SCITER-POPUP-W",
                                                   kTouchKeyboardClass, kOrvHTMLWindowClass};

bool IsOneOf(const MouseFacts& mouse, std::initializer_list<UINT> messages) noexcept {
  return std::ranges::find(messages, mouse.message) != messages.end();
}

bool IsIn(const MouseFacts& mouse, const RECT& rect) noexcept {
  return PtInRect(&rect, mouse.point);
}

bool IsLeftButtonDown(const MouseFacts& mouse) noexcept {
  return IsOneOf(mouse, {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN});
}

PopupReaction OnHoverPanelMouse(const MouseFacts& mouse) noexcept {
  if (IsLeftButtonDown(mouse)) return IsIn(mouse, mouse.popup) ? kStay : kDismiss;
  const bool hasLeft = !IsIn(mouse, mouse.anchor) && !IsIn(mouse, mouse.popup);
  return hasLeft || mouse.message == WM_MOUSEWHEEL ? kCloseAndRestoreFocus : kStay;
}

// Only a click on the browser's own controls counts: the page, the toolbar and the borders by which
// the window is sized all belong with such a pop-up.
PopupReaction OnElementAnchoredMouse(const MouseFacts& mouse) noexcept {
  const bool isClick =
      IsOneOf(mouse, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK,
                      WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK});
  if (!isClick || !mouse.popupIsVisible || IsIn(mouse, mouse.hostWindow)) return kStay;
  if (!mouse.contentArea) return kDismissIfOpen;
  if (IsIn(mouse, *mouse.contentArea)) return kStay;
  return !mouse.browserInterior || IsIn(mouse, *mouse.browserInterior) ? kDismissIfOpen : kStay;
}

}  // namespace

bool IsCompanionWindow(std::wstring_view className, std::wstring_view parentClassName) noexcept {
  if (EqualsNoCase(className, L"DirectUIHWND")) {
    return StartsWithNoCase(parentClassName, kTouchKeyboardClass);
  }
  return std::ranges::any_of(kCompanionClasses, [&](std::wstring_view companion) {
    return StartsWithNoCase(className, companion);
  });
}

CDismissalRules::CDismissalRules(PopupKind kind) noexcept
    : m_kind{kind},
      m_insideClick{kind == kPopupKindTimedPanel || kind == kPopupKindElementAnchored} {}

PopupReaction CDismissalRules::OnMouse(const MouseFacts& mouse) noexcept {
  switch (m_kind) {
    case kPopupKindHoverPanel: return OnHoverPanelMouse(mouse);
    case kPopupKindDropDown: return OnDropDownMouse(mouse);
    case kPopupKindTimedPanel: return OnTimedPanelMouse(mouse);
    case kPopupKindElementAnchored: return OnElementAnchoredMouse(mouse);
    default: return OnOrdinaryMouse(mouse);
  }
}

PopupReaction CDismissalRules::OnDropDownMouse(const MouseFacts& mouse) noexcept {
  const bool onFrame = IsOneOf(mouse, {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP});
  const bool isLeft = onFrame || IsOneOf(mouse, {WM_LBUTTONDOWN, WM_LBUTTONUP});
  const bool isRight = IsOneOf(mouse, {WM_RBUTTONDOWN, WM_RBUTTONUP});
  const bool inPopup =
      (isLeft || isRight) && IsIn(mouse, mouse.popup) && mouse.under == TopWindow::kPopup;
  m_insideClick = inPopup || (isLeft && IsIn(mouse, mouse.anchor));

  if (m_insideClick) return inPopup && !onFrame ? kStopAutoClose : kStay;
  if (isLeft) return kDismissIfOpen;
  return isRight ? kDismiss : kStay;
}

PopupReaction CDismissalRules::OnTimedPanelMouse(const MouseFacts& mouse) noexcept {
  if (IsOneOf(mouse, {WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK})) {
    return mouse.under == TopWindow::kBrowser ? kDismiss : kStay;
  }
  if (!mouse.hasAutoCloseTime || !IsOneOf(mouse, {WM_MOUSEMOVE, WM_NCMOUSEMOVE})) return kStay;

  const bool hovering = mouse.under == TopWindow::kPopup || mouse.under == TopWindow::kOwnedByPopup;
  if (hovering == m_hovering) return kStay;
  m_hovering = hovering;
  return hovering ? kStopAutoClose : kRestartAutoClose;
}

PopupReaction CDismissalRules::OnOrdinaryMouse(const MouseFacts& mouse) noexcept {
  if (m_waitsForModalWindow) {
    m_waitsForModalWindow = mouse.modalWindowExists;
    return m_waitsForModalWindow ? kStay : kActivate;
  }
  if (!IsLeftButtonDown(mouse)) return kStay;
  if (m_kind == kPopupKindHostPanel && IsIn(mouse, mouse.hostWindow)) return kStay;
  if (mouse.under == TopWindow::kNone || mouse.overCompanion) return kStay;
  // An active pop-up goes when the click takes the activation from it.
  return mouse.under == TopWindow::kPopup || mouse.popupIsActive ? kStay : kDismiss;
}

bool CDismissalRules::OnActivation(const ActivationFacts& change) noexcept {
  if (change.internetExplorerIsMinimized) return true;
  if (change.activated || m_insideClick) return false;
  if (m_kind == kPopupKindHostPanel && change.cursorInHostWindow) return false;
  if (m_kind == kPopupKindModalOwner) {
    m_waitsForModalWindow =
        m_waitsForModalWindow ? change.modalWindowExists : change.otherIsModalWindow;
    if (m_waitsForModalWindow) return false;
  }
  return change.popupIsShown;
}

}  // namespace vo
