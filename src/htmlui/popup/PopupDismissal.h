#pragma once

#include <windows.h>

#include "htmlui/popup/DismissalRules.h"
#include "htmlui/popup/PopupBrowser.h"

namespace vo {

// A pop-up as it stands when the user does something.
struct PopupSnapshot {
  HWND window;
  bool isShown;
  bool hasAutoCloseTime;
  RECT rect;
  RECT anchor;
  const CPopupBrowser& browser;
};

// Looks at the desktop on behalf of a pop-up's dismissal rules.
class CPopupDismissal {
 public:
  explicit CPopupDismissal(PopupKind kind) noexcept : m_kind{kind}, m_rules{kind} {}

  [[nodiscard]] PopupReaction OnMouse(const PopupSnapshot& popup, UINT message,
                                      POINT point) noexcept;
  // True when the pop-up is to be dismissed. `other` is the window that has the opposite change.
  [[nodiscard]] bool OnActivation(const PopupSnapshot& popup, bool activated, HWND other) noexcept;

 private:
  PopupKind m_kind;
  CDismissalRules m_rules;
  HWND m_modalWindow = nullptr;
};

}  // namespace vo
