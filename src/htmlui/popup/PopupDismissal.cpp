#include "htmlui/popup/PopupDismissal.h"

#include "htmlui/WindowQueries.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr std::wstring_view kBrowserModalClass = L"Alternate Modal Top Most";

POINT CursorPosition() noexcept {
  POINT point{};
  GetCursorPos(&point);
  return point;
}

TopWindow ClassifyTopWindow(HWND window, const PopupSnapshot& popup) noexcept {
  if (!window) return TopWindow::kNone;
  HWND top = GetAncestor(window, GA_ROOT);
  if (top == popup.window) return TopWindow::kPopup;
  if (top == popup.browser.TopWindow()) return TopWindow::kBrowser;
  return GetWindow(top, GW_OWNER) == popup.window ? TopWindow::kOwnedByPopup : TopWindow::kOther;
}

void LookUnderPointer(const PopupSnapshot& popup, MouseFacts& mouse) noexcept {
  HWND window = WindowFromPoint(mouse.point);
  mouse.under = ClassifyTopWindow(window, popup);
  mouse.overCompanion = IsCompanionWindow(CClassName{window}, CClassName{GetParent(window)});
  mouse.hostWindow = popup.browser.HostWindowRect().value_or(RECT{});
}

}  // namespace

PopupReaction CPopupDismissal::OnMouse(const PopupSnapshot& popup, UINT message,
                                       POINT point) noexcept {
  MouseFacts mouse{.message = message,
                   .point = point,
                   .anchor = popup.anchor,
                   .popup = popup.rect,
                   .popupIsVisible = popup.isShown && IsWindowVisible(popup.window),
                   .popupIsActive = GetActiveWindow() == popup.window,
                   .hasAutoCloseTime = popup.hasAutoCloseTime,
                   .modalWindowExists = IsWindow(m_modalWindow) != FALSE};

  // The whole desktop's pointer waits for this answer, so a mere move is kept cheap.
  const bool isMove = message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
  if (!isMove || m_kind == kPopupKindTimedPanel) LookUnderPointer(popup, mouse);
  if (!isMove && m_kind == kPopupKindElementAnchored) {
    mouse.point = CursorPosition();
    mouse.contentArea = popup.browser.ContentArea();
    mouse.browserInterior = popup.browser.Interior();
  }
  return m_rules.OnMouse(mouse);
}

bool CPopupDismissal::OnActivation(const PopupSnapshot& popup, bool activated,
                                   HWND other) noexcept {
  const CPopupBrowser& browser = popup.browser;
  const RECT hostWindow = browser.HostWindowRect().value_or(RECT{});
  const bool waitedBefore = m_rules.WaitsForModalWindow();
  const bool dismiss = m_rules.OnActivation({
      .activated = activated,
      .popupIsShown = popup.isShown,
      .internetExplorerIsMinimized =
          browser.Type() == kBrowserTypeIE && IsIconic(browser.TopWindow()),
      .cursorInHostWindow = PtInRect(&hostWindow, CursorPosition()) != FALSE,
      .otherIsModalWindow = EqualsNoCase(CClassName{other}, kBrowserModalClass),
      .modalWindowExists = IsWindow(m_modalWindow) != FALSE,
  });
  if (!waitedBefore && m_rules.WaitsForModalWindow()) m_modalWindow = other;
  return dismiss;
}

}  // namespace vo
