#include "htmlui/popup/PopupWindowImpl.h"

#include <windowsx.h>

#include "htmlui/WindowQueries.h"
#include "htmlui/popup/PopupTraits.h"
#include "runtime/Failure.h"
#include "runtime/OutParameter.h"

namespace vo {
namespace {

constexpr UINT kDismissPopupMessage = WM_APP + 1;
constexpr UINT kDeferredShowDelay = 200;
constexpr UINT kRaiseDelay = 1000;
constexpr COLORREF kTransparentColor = RGB(255, 0, 255);
constexpr BYTE kOpaque = 255;

UINT AsyncResizeMessage() noexcept {
  static const UINT message = RegisterWindowMessageW(L"ORV_ASYNC_RESIZE_POPUP");
  return message;
}

// Only its own thread can destroy a window; any other has to ask, and does not wait for the answer:
// the window's thread may itself be waiting for the one that closes it.
void DestroyPopupWindow(HWND window) noexcept {
  if (!window) return;
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    if (DestroyWindow(window)) return;
    TraceError(L"The pop-up could not be destroyed: error {}", GetLastError());
  }
  SendNotifyMessageW(window, WM_CLOSE, 0, 0);
}

// The shadow is a style of the class, which is no matter while there is only one window of it.
void SetLook(HWND window, const PopupTraits& traits) noexcept {
  SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, kTransparentColor, kOpaque, LWA_COLORKEY);
  const auto style = static_cast<LONG_PTR>(GetClassLongPtrW(window, GCL_STYLE));
  SetClassLongPtrW(window, GCL_STYLE,
                   traits.hasShadow ? style | CS_DROPSHADOW : style & ~CS_DROPSHADOW);
}

void RaiseAboveOtherWindows(HWND window) noexcept {
  for (HWND place : {HWND_TOPMOST, HWND_NOTOPMOST}) {
    SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

}  // namespace

HRESULT CPopupWindowImpl::CreateInstance(IPopupWindow** window, IOrvBase* owner) noexcept {
  RETURN_HR_IF(E_POINTER, !window);
  *window = nullptr;
  RETURN_HR_IF(E_INVALIDARG, !owner);
  return Guarded(E_OUTOFMEMORY, [&] {
    *window = MakeObject<CPopupWindowImpl>(*owner).Detach();
    return S_OK;
  });
}

void CPopupWindowImpl::FinalRelease() noexcept {
  if (Handle()) Dismiss(/*onlyIfOpen=*/false);
  // Not even a client that refused can keep the window now.
  DestroyPopupWindow(m_closableWindow);
  m_content.Clear();
}

ComPtr<IPopupWindow> CPopupWindowImpl::KeepAlive() noexcept {
  return ComPtr<IPopupWindow>::Adopt(TryAddReference() ? this : nullptr);
}

// Setting up

HRESULT CPopupWindowImpl::SetContent(HMODULE module, const wchar_t* url,
                                     const HMODULE* extraModules, UINT count) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !module || !url);
  return Guarded(E_OUTOFMEMORY, [&] {
    return m_content.SetSource(module, url, {extraModules, extraModules ? count : 0});
  });
}

HRESULT CPopupWindowImpl::SetEventSink(IPopupClient* client) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !client);
  return Guarded(E_OUTOFMEMORY, [&] {
    m_content.SetClient(*client);
    m_client = client;
    return S_OK;
  });
}

HRESULT CPopupWindowImpl::SetPlacement(int offsetX, int offsetY,
                                       PopupAlignment alignment) noexcept {
  m_placement.SetAlignment(alignment, {offsetX, offsetY});
  return S_OK;
}

HRESULT CPopupWindowImpl::SetWindowId(WindowId windowId) noexcept {
  m_windowId = windowId;
  return S_OK;
}

HRESULT CPopupWindowImpl::SetAutoCloseTimeout(UINT milliseconds) noexcept {
  if (m_state == kPopupClosed) return S_FALSE;
  KillTimer(Handle(), kPopupTimerAutoClose);
  if (milliseconds != 0) SetTimer(Handle(), kPopupTimerAutoClose, milliseconds, nullptr);
  m_autoCloseTime = milliseconds;
  return S_OK;
}

HRESULT CPopupWindowImpl::GetAutoCloseTimeout(UINT* milliseconds) noexcept {
  return GiveValue(m_autoCloseTime, milliseconds);
}

HRESULT CPopupWindowImpl::GetAlignment(PopupAlignment* alignment) noexcept {
  return GiveValue(m_placement.Alignment(), alignment);
}

HRESULT CPopupWindowImpl::GetHwnd(HWND* window) noexcept { return GiveValue(Handle(), window); }

HRESULT CPopupWindowImpl::GetState(PopupState* state) noexcept {
  return GiveValue(m_state.load(), state);
}

HRESULT CPopupWindowImpl::GetMonitorWorkArea(POINT point, RECT* area) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !area);
  const std::optional<RECT> found = WorkAreaAt(point);
  *area = found.value_or(RECT{});
  return found ? S_OK : E_FAIL;
}

HRESULT CPopupWindowImpl::GetDocument(IOrvHTMLDocument** document) noexcept {
  RETURN_IF_FAILED(GiveValue(nullptr, document));
  return m_content.GetDocument(document);
}

// Opening

HRESULT CPopupWindowImpl::Show(HWND owner, const RECT* anchor, IBrowserWindow* browser,
                               PopupKind kind) noexcept {
  RETURN_HR_IF(E_UNEXPECTED, Handle());
  const auto keepAlive = KeepAlive();
  const HRESULT result = Open(owner, anchor, browser, kind);
  if (FAILED(result)) {
    // The client and this object hold each other, and no window is left whose end would part them.
    m_content.Clear();
    m_client.Reset();
    Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
  }
  return result;
}

HRESULT CPopupWindowImpl::Open(HWND owner, const RECT* anchor, IBrowserWindow* browser,
                               PopupKind kind) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !anchor || !browser);
  const PopupTraits traits = TraitsOf(kind);
  m_browser.Attach(*browser);
  if (!m_browser.IsUsableOwner(owner)) {
    RETURN_HR_IF(E_FAIL, m_browser.Type() != kBrowserTypeChrome || traits.needsOwnerInChrome);
    owner = nullptr;
  }
  if (traits.needsWindowId) {
    RETURN_IF_FAILED(m_browser.AttachToolbar(Query<IUIHost>(m_owner).Get(), m_windowId));
  }
  RETURN_HR_IF(E_FAIL, !m_content.HasSource());

  DestroyPopupWindow(FindWindowW(kPopupWindowClass, nullptr));
  m_kind = kind;
  m_ownerWindow = owner;
  m_dismissal = CPopupDismissal{kind};
  m_placement.SetAnchor(kind, owner, *anchor);
  RETURN_IF_FAILED(CreateHiddenWindow());

  SetLook(Handle(), traits);
  m_hooks.Install(kind, m_browser.Type());
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, static_cast<LONG_PTR>(kind));
  m_state = kPopupPending;
  return S_OK;
}

HRESULT CPopupWindowImpl::CreateHiddenWindow() noexcept {
  const WindowClass windowClass{.name = kPopupWindowClass,
                                .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)};
  RETURN_HR_IF(E_FAIL, FAILED(Create(windowClass, {.parent = m_ownerWindow, .style = WS_POPUP})));
  m_closableWindow = Handle();
  return m_content.CreateView(Handle());
}

HRESULT CPopupWindowImpl::LoadDocument() noexcept {
  RETURN_HR_IF(E_UNEXPECTED, !m_content.HasView());
  const auto keepAlive = KeepAlive();
  const HRESULT result = Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!m_browser.IsUsableOwner(m_ownerWindow)) {
      RETURN_HR_IF(E_FAIL, m_browser.Type() != kBrowserTypeChrome);
      m_ownerWindow = nullptr;
    }
    return m_content.Load();
  });
  // It would stay for good otherwise: unseen, but with its hooks, and in the way of other pop-ups.
  if (FAILED(result)) Close(/*onlyIfOpen=*/true, /*restoreFocus=*/false);
  return result;
}

HRESULT CPopupWindowImpl::ShowDeferred() noexcept {
  // Without a window the timers would be the thread's, and would never be killed.
  if (m_state == kPopupClosed) return S_FALSE;
  SetTimer(Handle(), kPopupTimerDeferredShow, kDeferredShowDelay, nullptr);
  SetTimer(Handle(), kPopupTimerRaise, kRaiseDelay, nullptr);
  return S_OK;
}

// Layout

std::optional<RECT> CPopupWindowImpl::ComputeRect() const noexcept {
  const std::optional<SIZE> size = m_content.PreferredSize();
  return size ? m_placement.Compute(*size, m_ownerWindow, m_browser) : std::nullopt;
}

RECT CPopupWindowImpl::LetClientAdjust(const RECT& proposed) const noexcept {
  int x = proposed.left;
  int y = proposed.top;
  int width = Width(proposed);
  int height = Height(proposed);
  if (const ComPtr<IPopupClient> client = m_client) client->OnAdjustRect(&x, &y, &width, &height);
  return MakeRect({x, y}, {width, height});
}

void CPopupWindowImpl::MoveTo(const RECT& rect, UINT extraViewFlags) noexcept {
  if (m_state == kPopupClosed) return;
  m_rect = rect;
  m_content.Resize({Width(rect), Height(rect)}, extraViewFlags);
  SetWindowPos(Handle(), HWND_TOP, rect.left, rect.top, Width(rect), Height(rect), SWP_NOACTIVATE);
}

void CPopupWindowImpl::Appear() noexcept {
  if (!m_content.HasViewWindow()) {
    TraceError(L"The pop-up has lost its view");
    // Closed, not only emptied: a hidden window would keep its hooks and be in the way of others.
    Close(/*onlyIfOpen=*/true, /*restoreFocus=*/false);
    return;
  }
  m_state = kPopupShown;
  m_placement.FollowContentArea(m_browser);
  m_rect = LetClientAdjust(ComputeRect().value_or(RECT{}));
  // A client that fills its document only now asks for another layout, which replaces this one.
  if (const ComPtr<IPopupClient> client = m_client) client->OnBeforeShow(m_content.Root().Get());
  if (m_state == kPopupClosed) return;

  MoveTo(m_rect);
  ShowWindow(Handle(), TraitsOf(m_kind).activates ? SW_SHOW : SW_SHOWNOACTIVATE);
  UpdateWindow(Handle());
}

HRESULT CPopupWindowImpl::Relayout() noexcept {
  RETURN_HR_IF(E_FAIL, !m_content.HasViewWindow());
  const auto keepAlive = KeepAlive();
  const std::optional<RECT> rect = ComputeRect();
  RETURN_HR_IF(E_FAIL, !rect);
  MoveTo(LetClientAdjust(*rect));
  return S_OK;
}

HRESULT CPopupWindowImpl::RelayoutAsync(bool now) noexcept {
  const auto keepAlive = KeepAlive();
  if (now) Relayout();
  if (Handle()) PostMessageW(Handle(), AsyncResizeMessage(), 0, reinterpret_cast<LPARAM>(this));
  return S_OK;
}

// Messages

LRESULT CPopupWindowImpl::OnMessage(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  const auto keepAlive = KeepAlive();
  if (message == kDismissPopupMessage) {
    Dismiss(/*onlyIfOpen=*/true);
  } else if (message == WM_ACTIVATE) {
    const bool activated = wParam != 0;
    if (m_dismissal.OnActivation(Snapshot(), activated, reinterpret_cast<HWND>(lParam))) {
      PostMessageW(window, kDismissPopupMessage, 0, 0);
    }
  } else if (message == WM_DESTROY) {
    OnDestroy();
  } else if (message == WM_TIMER) {
    OnTimer(wParam);
  } else if (message == PopupMouseMessage()) {
    OnMouse(static_cast<UINT>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  } else if (message == PopupContentMovedMessage()) {
    OnContentMoved();
  } else if (message == AsyncResizeMessage()) {
    if (lParam == reinterpret_cast<LPARAM>(this)) Relayout();
    return FALSE;
  } else if (message == WM_KEYDOWN && wParam == VK_ESCAPE && m_kind == kPopupKindHoverPanel) {
    Close(/*onlyIfOpen=*/false, /*restoreFocus=*/true);
    return FALSE;
  } else {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return TRUE;
}

PopupSnapshot CPopupWindowImpl::Snapshot() const noexcept {
  return {.window = Handle(),
          .isShown = m_state == kPopupShown,
          .hasAutoCloseTime = m_autoCloseTime != 0,
          .rect = m_rect,
          .anchor = m_placement.AnchorOnScreen(),
          .browser = m_browser};
}

void CPopupWindowImpl::OnTimer(UINT_PTR timer) noexcept {
  KillTimer(Handle(), timer);
  switch (timer) {
    case kPopupTimerDeferredShow: Appear(); break;
    case kPopupTimerRaise: RaiseAboveOtherWindows(Handle()); break;
    case kPopupTimerAutoClose: Close(/*onlyIfOpen=*/true, /*restoreFocus=*/false); break;
  }
}

void CPopupWindowImpl::OnMouse(UINT message, POINT point) noexcept {
  if (m_state == kPopupClosed) return;
  switch (m_dismissal.OnMouse(Snapshot(), message, point)) {
    using enum PopupReaction;
    case kStay: break;
    case kDismiss: Dismiss(/*onlyIfOpen=*/false); break;
    case kDismissIfOpen: Dismiss(/*onlyIfOpen=*/true); break;
    case kCloseAndRestoreFocus: Close(/*onlyIfOpen=*/false, /*restoreFocus=*/true); break;
    case kStopAutoClose: KillTimer(Handle(), kPopupTimerAutoClose); break;
    case kRestartAutoClose: SetAutoCloseTimeout(m_autoCloseTime); break;
    case kActivate: SetActiveWindow(Handle()); break;
  }
}

void CPopupWindowImpl::OnContentMoved() noexcept {
  using enum CPopupPlacement::AnchorChange;
  const auto change = m_content.HasViewWindow() ? m_placement.FollowContentArea(m_browser) : kLost;
  if (change == kSame) return;
  if (const std::optional<RECT> rect = change == kMoved ? ComputeRect() : std::nullopt) {
    MoveTo(LetClientAdjust(*rect), SWP_NOSENDCHANGING);
  } else {
    Dismiss(/*onlyIfOpen=*/change == kMoved);
  }
}

// Closing

HRESULT CPopupWindowImpl::Dismiss(bool onlyIfOpen) noexcept {
  if (m_kind == kPopupKindOfferPage) {
    const ComPtr<IPopupClient> client = m_client;
    RETURN_HR_IF(E_FAIL, !client);
    if (FAILED(client->OnBeforeDismiss(onlyIfOpen))) return S_OK;
  }
  // The raise timer goes with the window, which Close destroys.
  return Close(onlyIfOpen, /*restoreFocus=*/m_browser.Type() == kBrowserTypeIE);
}

HRESULT CPopupWindowImpl::Close(bool onlyIfOpen, bool restoreFocus) noexcept {
  const auto keepAlive = KeepAlive();
  // The hooks are this pop-up's own, and go with its window (OnDestroy).
  if (m_state.exchange(kPopupClosed) == kPopupClosed && onlyIfOpen) return S_OK;
  DestroyPopupWindow(m_closableWindow.exchange(nullptr));
  if (restoreFocus && TraitsOf(m_kind).returnsFocus) m_browser.TakeFocusBack();
  return S_OK;
}

void CPopupWindowImpl::OnDestroy() noexcept {
  m_closableWindow = nullptr;
  m_hooks.Remove();
  for (const PopupTimer timer : {kPopupTimerAutoClose, kPopupTimerDeferredShow, kPopupTimerRaise}) {
    KillTimer(Handle(), timer);
  }
  const ComPtr<IPopupClient> client = std::move(m_client);
  if (client) client->OnBeforeDismiss(/*onlyIfOpen=*/false);
  m_state = kPopupClosed;
  m_content.Clear();
}

}  // namespace vo
