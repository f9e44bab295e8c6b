#include "platform/html/engine/Frame.h"

#include <algorithm>

namespace vo::standin::html {
namespace {

constexpr DWORD kDefaultStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr UINT kOnlyResize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kOnlyMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

// Where a length starts that is centred between two edges and kept between two limits.
LONG CentreWithin(LONG length, LONG from, LONG to, LONG lowest, LONG highest) {
  return std::max(lowest, std::min((from + to - length) / 2, highest - length));
}

}  // namespace

HRESULT CFrame::Open(const wchar_t* windowClass, HWND owner, IOrvHTMLDocumentHandler* handler) {
  const auto windowHandler = Query<IOrvHTMLWindowHandler>(handler);
  HtmlWindowStyles styles{kDefaultStyle, owner ? DWORD{} : DWORD{WS_EX_APPWINDOW}};
  if (windowHandler) windowHandler->AdjustStyle(&styles);

  HRESULT result =
      Create({windowClass, CS_DROPSHADOW},
             {.parent = owner, .style = styles.style, .extendedStyle = styles.extendedStyle});
  if (FAILED(result)) return result;
  m_handler = handler;
  if (windowHandler) windowHandler->SetWindow(this);

  result = LoadView(handler);
  if (FAILED(result)) {
    Destroy();
    return result;
  }
  // The handler may have ended the window already.
  if (!Handle()) return S_OK;
  FitToDocument();
  Centre();
  if (windowHandler) windowHandler->OnInitialized(m_view.Get());
  return S_OK;
}

HRESULT CFrame::LoadView(IOrvHTMLDocumentHandler* handler) {
  m_view = MakeObject<CView>([this] { FitToDocument(); });
  const RECT noSizeYet{};
  const HRESULT result = m_view->Attach(Handle(), &noSizeYet);
  return FAILED(result) ? result : m_view->LoadDocument(handler);
}

// Only a change of the document's own size counts, so that a size given by the client stays.
void CFrame::FitToDocument() {
  const SIZE size = m_view->PreferredSize();
  if (size.cx == m_fittedSize.cx && size.cy == m_fittedSize.cy) return;
  m_fittedSize = size;

  // The second round adds the frame, which is only known once the window has a size.
  SIZE outer = size;
  for (int round = 0; round < 2; ++round) {
    SetWindowPos(nullptr, 0, 0, outer.cx, outer.cy, kOnlyResize);
    RECT client{};
    GetClientRect(Handle(), &client);
    outer = {outer.cx + size.cx - client.right, outer.cy + size.cy - client.bottom};
  }
}

void CFrame::Centre() {
  HWND owner = GetWindow(Handle(), GW_OWNER);
  MONITORINFO monitor{.cbSize = sizeof(monitor)};
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  RECT over = work;
  if (IsWindowVisible(owner)) ::GetWindowRect(owner, &over);

  RECT own{};
  ::GetWindowRect(Handle(), &own);
  SetWindowPos(nullptr,
               CentreWithin(own.right - own.left, over.left, over.right, work.left, work.right),
               CentreWithin(own.bottom - own.top, over.top, over.bottom, work.top, work.bottom), 0,
               0, kOnlyMove);
}

INT_PTR CFrame::RunModal() {
  if (HWND owner = GetWindow(Handle(), GW_OWNER); owner && IsWindowEnabled(owner)) {
    m_disabledOwner = owner;
    EnableWindow(owner, FALSE);
  }
  if (SUCCEEDED(ShowWindow(SW_SHOW))) SetForegroundWindow(Handle());

  MSG message{};
  while (Handle() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  End(m_result);
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  return m_result;
}

void CFrame::End(INT_PTR result) {
  if (Handle()) m_result = result;
  // First, so that the activation returns to the owner.
  if (HWND owner = std::exchange(m_disabledOwner, nullptr)) EnableWindow(owner, TRUE);
  Destroy();
}

bool CFrame::MayClose() const {
  const auto callbacks = Query<IHTMLWindowDocumentCallbacks>(m_handler);
  bool allowed = true;
  return !callbacks || FAILED(callbacks->CanClose(&allowed)) || allowed;
}

LRESULT CFrame::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const ComPtr<IOrvHTMLWindowControl> keepAlive{this};
  const auto keepHandlerAlive = m_handler;
  if (LRESULT answer = 0; m_messageHandler && m_messageHandler->ProcessWindowMessage(
                                                  window, message, wParam, lParam, &answer, 0)) {
    if (message != WM_NCDESTROY) return answer;
  }

  switch (message) {
    case WM_SIZE:
      if (m_view) MoveWindow(m_view->Handle(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_CLOSE:
      if (MayClose()) End(IDCANCEL);
      return 0;
    case WM_NCDESTROY:
      m_messageHandler = nullptr;
      m_handler.Reset();
      // Wakes the modal loop when the end came with a sent message.
      PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

template <class Action>
HRESULT CFrame::WithWindow(Action action) {
  if (!Handle()) return E_UNEXPECTED;
  action(Handle());
  return S_OK;
}

HRESULT CFrame::SetMessageHandler(IOrvHTMLMessageHandler* handler) noexcept {
  return WithWindow([&](HWND) { m_messageHandler = handler; });
}

HRESULT CFrame::EndDialog(INT_PTR result) noexcept {
  return WithWindow([&](HWND) { End(result); });
}

HRESULT CFrame::GetWindowRect(RECT* rect) noexcept {
  STANDIN_CALL("ORVHTML.GetWindowRect");
  if (!rect) return E_POINTER;
  return WithWindow([&](HWND window) { ::GetWindowRect(window, rect); });
}

HRESULT CFrame::ModifyBits(int index, DWORD remove, DWORD add, UINT swpFlags) {
  STANDIN_CALL("ORVHTML.ModifyStyle");
  return WithWindow([&](HWND window) {
    const auto before = static_cast<DWORD>(GetWindowLongW(window, index));
    const DWORD after = (before & ~remove) | add;
    // Clients call this from WM_SIZE, which a needless change of the frame would send again.
    if (after == before) return;
    SetWindowLongW(window, index, static_cast<LONG>(after));
    if (swpFlags != 0) SetWindowPos(nullptr, 0, 0, 0, 0, swpFlags | kOnlyMove | kOnlyResize);
  });
}

HRESULT CFrame::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) noexcept {
  return ModifyBits(GWL_STYLE, remove, add, swpFlags);
}

HRESULT CFrame::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) noexcept {
  return ModifyBits(GWL_EXSTYLE, remove, add, swpFlags);
}

HRESULT CFrame::SetIcon(HICON icon, UINT kind) noexcept {
  return WithWindow(
      [&](HWND window) { SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon)); });
}

HRESULT CFrame::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept {
  return WithWindow([&](HWND window) { ::SetWindowPos(window, insertAfter, x, y, cx, cy, flags); });
}

HRESULT CFrame::SetWindowText(const wchar_t* text) noexcept {
  return WithWindow([&](HWND window) { ::SetWindowTextW(window, text); });
}

HRESULT CFrame::ShowWindow(int command) noexcept {
  return WithWindow([&](HWND window) { ::ShowWindow(window, command); });
}

HRESULT CFrame::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return WithWindow([&](HWND window) { ::PostMessageW(window, message, wParam, lParam); });
}

}  // namespace vo::standin::html
