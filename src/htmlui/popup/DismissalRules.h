// What makes each kind of pop-up go away, as decisions on plain values.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "sdk/Popup.h"

namespace vo {

enum class PopupReaction {
  kStay,
  kDismiss,
  kDismissIfOpen,
  kCloseAndRestoreFocus,
  kStopAutoClose,
  kRestartAutoClose,
  kActivate,
};

enum class TopWindow { kNone, kPopup, kOwnedByPopup, kBrowser, kOther };

// A mouse event, and what lies under the pointer. All is in screen coordinates.
struct MouseFacts {
  UINT message = WM_MOUSEMOVE;
  POINT point{};
  TopWindow under = TopWindow::kNone;
  bool overCompanion = false;

  RECT anchor{};
  RECT popup{};
  RECT hostWindow{};
  std::optional<RECT> contentArea;
  std::optional<RECT> browserInterior;

  bool popupIsVisible = true;
  bool popupIsActive = false;
  bool hasAutoCloseTime = false;
  bool modalWindowExists = false;
};

struct ActivationFacts {
  bool activated = false;
  bool popupIsShown = true;
  bool internetExplorerIsMinimized = false;
  bool cursorInHostWindow = false;
  bool otherIsModalWindow = false;
  bool modalWindowExists = false;  // The one that took the activation earlier.
};

// The touch keyboard and other programs' HTML pop-ups, which the user may need beside ours.
[[nodiscard]] bool IsCompanionWindow(std::wstring_view className,
                                     std::wstring_view parentClassName) noexcept;

class CDismissalRules {
 public:
  explicit CDismissalRules(PopupKind kind) noexcept;

  [[nodiscard]] PopupReaction OnMouse(const MouseFacts& mouse) noexcept;
  // True when the pop-up is to be dismissed.
  [[nodiscard]] bool OnActivation(const ActivationFacts& change) noexcept;

  // True from when a modal window takes the activation until it is found to have gone.
  [[nodiscard]] bool WaitsForModalWindow() const noexcept { return m_waitsForModalWindow; }

 private:
  [[nodiscard]] PopupReaction OnDropDownMouse(const MouseFacts& mouse) noexcept;
  [[nodiscard]] PopupReaction OnTimedPanelMouse(const MouseFacts& mouse) noexcept;
  [[nodiscard]] PopupReaction OnOrdinaryMouse(const MouseFacts& mouse) noexcept;

  PopupKind m_kind;
  bool m_insideClick;  // While it is set, losing the activation is no reason to go.
  bool m_hovering = false;
  bool m_waitsForModalWindow = false;
};

}  // namespace vo
