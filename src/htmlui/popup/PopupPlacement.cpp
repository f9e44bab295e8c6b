#include "htmlui/popup/PopupPlacement.h"

#include "htmlui/WindowQueries.h"

namespace vo {

void CPopupPlacement::SetAlignment(PopupAlignment alignment, POINT offset) noexcept {
  m_layout.alignment = alignment;
  m_layout.offset = offset;
}

void CPopupPlacement::SetAnchor(PopupKind kind, HWND owner, const RECT& anchorOnScreen) noexcept {
  const RECT ownerRect = WindowRectOf(owner).value_or(RECT{});
  m_layout.kind = kind;
  m_layout.ownerCorner = {ownerRect.left, ownerRect.top};
  m_layout.anchor = AnchorInOwner(anchorOnScreen, m_layout.ownerCorner);
}

CPopupPlacement::AnchorChange CPopupPlacement::FollowContentArea(
    const CPopupBrowser& browser) noexcept {
  if (m_layout.kind != kPopupKindElementAnchored) return AnchorChange::kLost;
  const std::optional<RECT> area = browser.ContentArea();
  if (!area) return AnchorChange::kLost;

  const RECT before = AnchorOnScreen();
  m_layout.anchor = Moved(*area, -m_layout.ownerCorner.x, -m_layout.ownerCorner.y);
  return EqualRect(&before, &*area) ? AnchorChange::kSame : AnchorChange::kMoved;
}

std::optional<RECT> CPopupPlacement::Compute(SIZE size, HWND owner,
                                             const CPopupBrowser& browser) const noexcept {
  if (m_layout.kind != kPopupKindElementAnchored) {
    const std::optional<RECT> ownerNow = WindowRectOf(owner);
    const RECT desktop = WindowRectOf(GetDesktopWindow()).value_or(RECT{});
    return PlaceAtAnchor(m_layout, size, ownerNow ? ownerNow->left : m_layout.ownerCorner.x,
                         desktop.right);
  }

  const std::optional<RECT> popup = PlaceInContentArea(AnchorOnScreen(), m_layout.alignment, size);
  const std::optional<RECT> content = browser.ContentRect();
  if (!popup || !content) return popup;
  return AvoidScrollBar(*popup, *content, GetSystemMetrics(SM_CXVSCROLL),
                        browser.HasLeftScrollBar());
}

RECT CPopupPlacement::AnchorOnScreen() const noexcept {
  return Moved(m_layout.anchor, m_layout.ownerCorner.x, m_layout.ownerCorner.y);
}

}  // namespace vo
