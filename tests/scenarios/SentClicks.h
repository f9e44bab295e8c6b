// Answers to pop-ups and dialogs for the runs that go through many sessions. A click is sent to
// the view rather than put on the screen, which is many times faster.
#pragma once

#include "htmlui/popup/PopupWindowImpl.h"
#include "platform/html/Inspection.h"
#include "tests/support/Popups.h"

namespace vo {

// True when the click closed the document's window.
inline bool ClickInView(const standin::CLiveDocument& document, const char* button) {
  const HWND window = document.TopWindow();
  const auto inspector = Query<standin::IElementInspector>(document.Element(button));
  POINT point{};
  if (!IsWindowVisible(window) || !inspector || inspector->GetClickPoint(&point) != S_OK)
    return false;
  const LPARAM where = MAKELPARAM(point.x, point.y);
  SendMessageW(document.View(), WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageW(document.View(), WM_LBUTTONUP, 0, where);
  return !IsWindow(window) || !IsWindowVisible(window);
}

// Shows the pop-up that is pending, if there is one, and clicks its button.
inline bool AnswerPopup(const char* button) {
  const HWND popup = FindPopupWindow();
  if (!popup) return false;
  if (KillTimer(popup, kPopupTimerDeferredShow))
    SendMessageW(popup, WM_TIMER, kPopupTimerDeferredShow, 0);
  return ClickInView(standin::CLiveDocument{GetWindow(popup, GW_CHILD)}, button);
}

}  // namespace vo
