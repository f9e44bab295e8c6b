#include "platform/automation/ChromeBubble.h"

#include <oleacc.h>

#include <stdexcept>

#include "support/ScopeExit.h"

namespace vo::standin {
namespace {

constexpr wchar_t kQuestion[] = L"Is this the setting that you were expecting?";
constexpr wchar_t kKeepLabel[] = L"Keep changes";
constexpr wchar_t kRestoreLabel[] = L"Restore settings";

AccessibleNode DescribeBubble(HWND window, const RECT& bounds) {
  const auto row = [](std::vector<AccessibleNode> parts) {
    return AccessibleNode{.role = ROLE_SYSTEM_GROUPING, .children = std::move(parts)};
  };
  return {.role = ROLE_SYSTEM_DIALOG,
          .rect = bounds,
          .window = window,
          .children = {row({{ROLE_SYSTEM_GRAPHIC}, {ROLE_SYSTEM_STATICTEXT, kQuestion}}),
                       row({{ROLE_SYSTEM_STATICTEXT, L"A program has changed it."},
                            {ROLE_SYSTEM_STATICTEXT, L"You can change it back."},
                            {ROLE_SYSTEM_LINK, L"Learn more"}}),
                       row({{ROLE_SYSTEM_PUSHBUTTON, kRestoreLabel},
                            {ROLE_SYSTEM_PUSHBUTTON, kKeepLabel}})}};
}

void Paint(HWND window) {
  constexpr int kMargin = 16;
  constexpr SIZE kButton{110, 28};
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  const ScopeExit endPaint{[&] { EndPaint(window, &paint); }};
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));

  RECT area{};
  GetClientRect(window, &area);
  InflateRect(&area, -kMargin, -kMargin);
  DrawTextW(dc, kQuestion, -1, &area, DT_WORDBREAK);
  RECT button{area.right - kButton.cx, area.bottom - kButton.cy, area.right, area.bottom};
  for (const wchar_t* label : {kKeepLabel, kRestoreLabel}) {
    FrameRect(dc, &button, GetSysColorBrush(COLOR_BTNSHADOW));
    DrawTextW(dc, label, -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    OffsetRect(&button, -kButton.cx - kMargin / 2, 0);
  }
}

}  // namespace

CChromeBubble::CChromeBubble(CAutomationRegistration& automation, HWND browser, const RECT& bounds)
    : m_automation{automation} {
  const HRESULT created =
      Create({.name = L"Chrome_WidgetWin_1", .background = GetSysColorBrush(COLOR_WINDOW)},
             {.parent = browser, .style = WS_POPUP | WS_BORDER | WS_VISIBLE, .bounds = bounds});
  if (FAILED(created)) throw std::runtime_error{"Chrome's bubble cannot be created"};

  AccessibleNode root{.role = ROLE_SYSTEM_WINDOW, .window = browser};
  GetWindowRect(browser, &root.rect);
  root.children = {{.role = ROLE_SYSTEM_PANE, .rect = root.rect}, DescribeBubble(Handle(), bounds)};
  automation.Describe(std::move(root));
}

LRESULT CChromeBubble::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_LBUTTONUP: Close(); return 0;
    case WM_DESTROY: m_automation.RaiseWindowClosed(window); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace vo::standin
