#include "htmlui/dialog/FramelessDialogDocumentImpl.h"

#include "htmlui/WindowQueries.h"
#include "htmlui/dialog/Dpi.h"
#include "htmlui/dialog/Foreground.h"
#include "htmlui/dialog/SystemMenu.h"
#include "runtime/Failure.h"
#include "sdk/base/Environment.h"

namespace vo::ui {
namespace {

constexpr char kBody[] = "html>body";
constexpr char kSizeableBody[] = "html>body[sizeable]";
constexpr char kMinimizableBody[] = "html>body:not([nominimize])";

constexpr SIZE kDefaultSize{640, 480};
constexpr LPARAM kSystemMenuKey = L' ';

// Windows of the product's main user interface, which stay out of sight: a dialog of theirs needs a
// taskbar button of its own.
constexpr std::wstring_view kTrayClass = L"WQN.Tray";
constexpr std::wstring_view kProductMessageClass = L"{B1000090-7F3C-4E21-9B6D-000000000090}";

void FillSizeLimits(MINMAXINFO& limits, SIZE minimum) noexcept {
  constexpr int kThinFrames = 8;
  constexpr int kThickFrames = 16;
  const bool hasThinFrames = qk::IsOsAtLeastLevelA() && !qk::IsOsAtLeastVista();
  const int frames = hasThinFrames ? kThinFrames : kThickFrames;
  const SIZE margin = ScaleToDpi({frames, frames}, GetClampedDesktopDpi());
  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);

  limits.ptMaxSize = {GetSystemMetrics(SM_CXMAXIMIZED) - margin.cx,
                      GetSystemMetrics(SM_CYMAXIMIZED) - margin.cy};
  limits.ptMaxPosition = {workArea.left, workArea.top};
  limits.ptMinTrackSize = {minimum.cx, minimum.cy};
  limits.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
}

}  // namespace

void CFramelessDialogDocumentImpl::BuildEventMap(COrvHtmlEventMap& map) {
  const auto close = [this] { return OnClose(); };
  const auto minimize = [this] { return OnMinimize(); };
  const auto openMenu = [this] { return OnSysCommandButton(); };
  map.AddEntry(kButtonClick, L"sys_close", close);
  map.AddEntry(kButtonClick, L"sys_minimize", minimize);
  map.AddEntry(kButtonClick, L"sys_command", openMenu);
  map.AddEntry(kHyperlinkClick, L"close", close);
  map.AddEntry(kHyperlinkClick, L"minimize", minimize);
  map.AddEntry(kHyperlinkClick, L"maximize", [this] { return OnMaximize(); });
  map.AddEntry(kHyperlinkClick, L"sys_command", openMenu);
}

HRESULT CFramelessDialogDocumentImpl::AdjustStyle(HtmlWindowStyles* styles) noexcept {
  RETURN_HR_IF(E_POINTER, !styles);
  styles->style &= ~WS_CAPTION;
  return S_OK;
}

HRESULT CFramelessDialogDocumentImpl::OnDocumentComplete() {
  MakeDraggable();
  return S_OK;
}

void CFramelessDialogDocumentImpl::MakeDraggable() const noexcept {
  FindElement(kBody).SetAttribute("role", L"draggable");
}

HRESULT CFramelessDialogDocumentImpl::OnInitialized(IOrvHTMLView* view) noexcept {
  RETURN_HR_IF(E_POINTER, !view || !WindowControl());
  TRACE_IF_FAILED(view->GetHwnd(&m_window));
  TakeSizeFrom(*view);

  const bool sizeable = ApplySizeable();
  const bool minimizable = ApplyMinimizable();
  if (sizeable || minimizable) {
    WindowControl()->SetWindowPos(nullptr, 0, 0, 0, 0,
                                  SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  if (IsWindowVisible(m_window)) BringWindowToFront(m_window);
  WindowControl()->SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, SWP_NOMOVE | SWP_NOZORDER);
  return S_OK;
}

void CFramelessDialogDocumentImpl::TakeSizeFrom(IOrvHTMLView& view) noexcept {
  int width = 0;
  int height = 0;
  TRACE_IF_FAILED(view.GetPreferredWidth(&width));
  TRACE_IF_FAILED(view.GetPreferredHeight(&height));
  m_size = {width, height};
  if (width != 0 && height != 0) return;

  const SIZE fallback = ScaleToDpi(kDefaultSize, GetClampedDesktopDpi());
  m_size = {width != 0 ? width : fallback.cx, height != 0 ? height : fallback.cy};
  TraceInfo(L"The document asks for {}x{} and gets {}x{}", width, height, m_size.cx, m_size.cy);
}

bool CFramelessDialogDocumentImpl::ApplySizeable() noexcept {
  const CElement body = FindElement(kSizeableBody);
  if (!body) return false;
  WindowControl()->ModifyStyle(WS_CAPTION, WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
  body.SetAttribute("sizeable", L"initialized");
  return true;
}

bool CFramelessDialogDocumentImpl::ApplyMinimizable() noexcept {
  HWND parent = GetParent(m_window);
  const CClassName parentName{parent};
  const std::wstring_view parentClass = parentName;
  const CElement body = FindElement(kMinimizableBody);
  if (!body) {
    if (parentClass != kTrayClass) WindowControl()->ModifyStyleEx(WS_EX_APPWINDOW, 0, 0);
    WindowControl()->ModifyStyle(WS_MINIMIZE, 0, 0);
    return false;
  }
  if (parent && !parentClass.starts_with(kTrayClass) &&
      !parentClass.starts_with(kProductMessageClass)) {
    body.SetAttribute("nominimize", L"1");
  }
  WindowControl()->ModifyStyleEx(0, WS_EX_APPWINDOW, 0);
  return true;
}

// A minimized window has a caption for as long as it is minimized, since it shows nothing else.
HRESULT CFramelessDialogDocumentImpl::OnMinimize() noexcept {
  WindowControl()->ModifyStyle(WS_SYSMENU, WS_CAPTION, SWP_FRAMECHANGED);
  RETURN_HR(WindowControl()->ShowWindow(SW_MINIMIZE));
}

HRESULT CFramelessDialogDocumentImpl::OnMaximize() noexcept {
  RETURN_HR(WindowControl()->ShowWindow(IsZoomed(m_window) ? SW_RESTORE : SW_MAXIMIZE));
}

HRESULT CFramelessDialogDocumentImpl::OnSysCommandButton() noexcept {
  RETURN_HR(WindowControl()->PostMessage(WM_SYSCOMMAND, SC_KEYMENU, kSystemMenuKey));
}

HRESULT CFramelessDialogDocumentImpl::PostCloseCommand() noexcept {
  RETURN_HR(WindowControl()->PostMessage(WM_COMMAND, IDCLOSE, 0));
}

bool CFramelessDialogDocumentImpl::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam,
                                                        LPARAM lParam, LRESULT* result,
                                                        DWORD mapId) noexcept {
  constexpr LPARAM kDoNotRepaint = -1;
  if (mapId != 0 || !result) return false;
  m_window = window;
  *result = 0;
  switch (message) {
    case WM_GETMINMAXINFO:
      FillSizeLimits(*reinterpret_cast<MINMAXINFO*>(lParam), m_size);
      return true;
    case WM_NCCALCSIZE:
      // Leaving the proposed rectangle as it is makes the whole window client area.
      if (wParam) *result = WVR_REDRAW;
      return true;
    case WM_NCACTIVATE: DefWindowProcW(window, message, FALSE, kDoNotRepaint); return false;
    case WM_SIZE: OnSize(wParam); return false;
    case WM_SYSCOMMAND: return OnSysCommand(window, wParam, lParam, *result);
    default: return false;
  }
}

void CFramelessDialogDocumentImpl::OnSize(WPARAM kind) noexcept {
  if (kind == SIZE_MAXIMIZED || kind == SIZE_MAXSHOW) {
    FindElement(kBody).SetFlag("max_buttons", true);
  } else if (Document()) {
    FindElement("body[max_buttons]").RemoveAttribute("max_buttons");
  }
  WindowControl()->ModifyStyle(kind == SIZE_MAXHIDE ? 0 : WS_CAPTION,
                               kind == SIZE_RESTORED ? WS_SYSMENU : 0, SWP_FRAMECHANGED);
}

bool CFramelessDialogDocumentImpl::OnSysCommand(HWND window, WPARAM command, LPARAM key,
                                                LRESULT& result) noexcept {
  constexpr WPARAM kCommandBits = 0xFFF0;  // Windows uses the others for itself.
  switch (command & kCommandBits) {
    case SC_MINIMIZE: OnMinimize(); return true;
    case SC_RESTORE: WindowControl()->ModifyStyle(0, WS_CAPTION, SWP_FRAMECHANGED); return false;
    case SC_KEYMENU:
      if (key == kSystemMenuKey) result = RunSystemMenu(window);
      return true;
    default: return false;
  }
}

UINT CFramelessDialogDocumentImpl::RunSystemMenu(HWND window) noexcept {
  // The menu's loop may see the window destroyed, and the engine let go of us.
  const ComPtr<IOrvHTMLWindowHandler> keepAlive{this};
  RECT bounds{};
  WindowControl()->GetWindowRect(&bounds);
  std::optional<RECT> button = FindElement("widget#sys_command").Rect();
  if (button) MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&*button), 2);

  const bool sizeable = static_cast<bool>(FindElement(kSizeableBody));
  const UINT command = TrackSystemMenu(window, sizeable, PlaceSystemMenu(bounds, button));
  if (command == SC_MINIMIZE) {
    OnMinimize();
  } else if (command != 0) {
    DefWindowProcW(window, WM_SYSCOMMAND, command, 0);
  }
  return command;
}

}  // namespace vo::ui
