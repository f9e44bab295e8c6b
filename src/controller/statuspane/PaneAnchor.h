#pragma once

#include <optional>

#include "htmlui/document/Element.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

// What the status pane hangs from for one showing: the status button, or else the page's top edge.
class CPaneAnchor {
 public:
  CPaneAnchor() noexcept = default;
  // A rectangle of zeros says that there is no button.
  CPaneAnchor(IBrowserWindow& browser, const RECT& button) noexcept;

  [[nodiscard]] const RECT& Rect() const noexcept { return m_rect; }
  [[nodiscard]] int OffsetX() const noexcept { return m_offsetX; }

  // Corrects the place that the pop-up window proposes, and turns the body's arrow to match.
  [[nodiscard]] POINT Place(POINT proposed, SIZE pane, const CElement& body);

 private:
  [[nodiscard]] POINT PlaceUnderButton(POINT proposed, SIZE pane, const CElement& body);
  [[nodiscard]] POINT PlaceInPage(POINT proposed, SIZE pane, const CElement& body) const noexcept;

  HWND m_topWindow = nullptr;
  HWND m_ownerWindow = nullptr;
  bool m_rightAligned = false;
  bool m_hasButton = false;
  RECT m_rect{};
  int m_offsetX = 0;
  // The button's corner within the top window, which stays true when that window moves.
  std::optional<POINT> m_buttonInWindow;
};

}  // namespace vo
