#pragma once

#include <windows.h>

#include "sdk/Popup.h"
#include "support/Handles.h"

namespace vo {

// Sent to the pop-up for every mouse event of the desktop: wParam is the mouse message, lParam the
// point on the screen.
[[nodiscard]] UINT PopupMouseMessage() noexcept;
// Posted to an element-anchored pop-up when a window that shows a page has moved.
[[nodiscard]] UINT PopupContentMovedMessage() noexcept;

// The hooks through which a pop-up, which often has no focus, learns what the user does elsewhere.
//
// The mouse hook may run in any process of the desktop, so the procedures find the pop-up by its
// window class and know no object. Each pop-up has hooks of its own, so that closing one that has
// already closed leaves those of the next one in place.
class CPopupHooks {
 public:
  // A pop-up works without a hook that cannot be had; it only stays longer.
  void Install(PopupKind kind, BrowserType browser) noexcept;
  void Remove() noexcept { *this = {}; }

 private:
  UniqueHook m_mouse;
  UniqueHook m_keyboard;
  UniqueHook m_contentWindows;
};

}  // namespace vo
