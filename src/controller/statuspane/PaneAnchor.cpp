/*
 * Fixes at construction what the pane hangs from, then corrects each proposed position against the
 * current window and work area. With a button, the arrow is turned to match; without one, the pane
 * goes along the top of the owner window's client area and the arrow attribute is cleared. If a
 * needed window or work area cannot be had, the proposed position comes back unchanged.
 */
#include "controller/statuspane/PaneAnchor.h"

#include <cstdlib>

#include "controller/statuspane/PaneGeometry.h"
#include "htmlui/WindowQueries.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"

namespace vo {
namespace {

constexpr int kLeftAlignedOffsetX = 4;
constexpr RECT kNoButton{};

// The top of the client area: a rectangle without height.
RECT TopEdgeOf(HWND window) noexcept {
  RECT client{};
  GetClientRect(window, &client);
  POINT left{client.left, client.top};
  POINT right{client.right, client.top};
  if (ClientToScreen(window, &left)) ClientToScreen(window, &right);
  return {left.x, left.y, right.x, left.y};
}

}  // namespace

// m_rect is computed from m_hasButton and m_ownerWindow, so both must stay declared ahead of it in
// the class.
CPaneAnchor::CPaneAnchor(IBrowserWindow& browser, const RECT& button) noexcept
    : m_topWindow{TopWindowOf(&browser)},
      m_ownerWindow{OwnerWindowOf(&browser)},
      m_hasButton{!EqualRect(&button, &kNoButton)},
      m_rect{m_hasButton ? button : TopEdgeOf(m_ownerWindow)} {
  BrowserType type = kBrowserTypeUnknown;
  TRACE_IF_FAILED(browser.GetBrowserType(&type));
  TRACE_IF_FAILED(browser.GetRightAlignFlag(&m_rightAligned));
  if (!m_rightAligned && type != kBrowserTypeFirefox) m_offsetX = kLeftAlignedOffsetX;
}

POINT CPaneAnchor::Place(POINT proposed, SIZE pane, const CElement& body) {
  if (!m_topWindow || !m_ownerWindow) return proposed;
  return m_hasButton ? PlaceUnderButton(proposed, pane, body) : PlaceInPage(proposed, pane, body);
}

POINT CPaneAnchor::PlaceUnderButton(POINT proposed, SIZE pane, const CElement& body) {
  const std::optional<RECT> window = WindowRectOf(m_topWindow);
  const std::optional<RECT> workArea = WorkAreaAt({(m_rect.left + m_rect.right) / 2, proposed.y});
  if (!window || !workArea) return proposed;

  // Taken once, at the first placement. A button at x 500 with offset 4 in a window at x 100 gives
  // 404; once the window has moved to 300, the button is taken to be at 704.
  if (!m_buttonInWindow)
    m_buttonInWindow = {m_rect.left + m_offsetX - window->left, m_rect.top - window->top};
  const POINT button{window->left + m_buttonInWindow->x, window->top + m_buttonInWindow->y};
  const PointedPlacement placement =
      PlaceAtButton(proposed, pane, button, std::abs(Width(m_rect)), *workArea);
  ShowArrow(body, placement);
  return placement.origin;
}

POINT CPaneAnchor::PlaceInPage(POINT proposed, SIZE pane, const CElement& body) const noexcept {
  const RECT edge = TopEdgeOf(m_ownerWindow);
  const std::optional<RECT> workArea =
      WorkAreaAt({m_rightAligned ? edge.right - pane.cx : edge.left + pane.cx, edge.top});
  body.SetAttribute("pointer", L"");
  return workArea ? PlaceAtPageEdge(proposed.y, pane, edge, m_rightAligned, *workArea) : proposed;
}

}  // namespace vo
