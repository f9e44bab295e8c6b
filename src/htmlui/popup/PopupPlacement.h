#pragma once

#include <optional>

#include "htmlui/popup/PopupBrowser.h"
#include "htmlui/popup/PopupGeometry.h"

namespace vo {

// Keeps what a pop-up is placed against, and asks the desktop and the browser for the rest.
class CPopupPlacement {
 public:
  enum class AnchorChange { kSame, kMoved, kLost };

  void SetAlignment(PopupAlignment alignment, POINT offset) noexcept;
  void SetAnchor(PopupKind kind, HWND owner, const RECT& anchorOnScreen) noexcept;
  // An element-anchored pop-up has the browser's content area for its anchor.
  AnchorChange FollowContentArea(const CPopupBrowser& browser) noexcept;

  // On the screen. Nothing when there is no room for a pop-up of that size.
  [[nodiscard]] std::optional<RECT> Compute(SIZE size, HWND owner,
                                            const CPopupBrowser& browser) const noexcept;

  [[nodiscard]] PopupAlignment Alignment() const noexcept { return m_layout.alignment; }
  [[nodiscard]] RECT AnchorOnScreen() const noexcept;

 private:
  PopupLayout m_layout;
};

}  // namespace vo
