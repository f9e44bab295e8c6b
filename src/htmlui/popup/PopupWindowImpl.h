#pragma once

#include <atomic>
#include <optional>

#include "htmlui/popup/PopupBrowser.h"
#include "htmlui/popup/PopupContent.h"
#include "htmlui/popup/PopupDismissal.h"
#include "htmlui/popup/PopupHooks.h"
#include "htmlui/popup/PopupPlacement.h"
#include "runtime/Object.h"
#include "sdk/Popup.h"
#include "support/Window.h"

namespace vo {

enum PopupTimer : UINT_PTR {
  kPopupTimerAutoClose = 3532,
  kPopupTimerDeferredShow = 3533,
  kPopupTimerRaise = 3535,
};

// A borderless window that shows one document against an anchor of a browser window.
//
// Any call to the client may close the pop-up and drop the last reference to it, so every entry
// that can lead to one holds a reference, and checks afterwards that the window is still there.
class CPopupWindowImpl final : public CObject<IPopupWindow>, private CWindowImpl {
 public:
  // `owner` is the host.
  [[nodiscard]] static HRESULT CreateInstance(IPopupWindow** window, IOrvBase* owner) noexcept;
  explicit CPopupWindowImpl(IOrvBase& owner) noexcept : m_owner{&owner} {}

  // IPopupWindow
  HRESULT Show(HWND owner, const RECT* anchor, IBrowserWindow* browser,
               PopupKind kind) noexcept override;
  HRESULT SetContent(HMODULE module, const wchar_t* url, const HMODULE* extraModules,
                     UINT count) noexcept override;
  HRESULT SetPlacement(int offsetX, int offsetY, PopupAlignment alignment) noexcept override;
  HRESULT SetEventSink(IPopupClient* client) noexcept override;
  HRESULT SetAutoCloseTimeout(UINT milliseconds) noexcept override;
  HRESULT GetAutoCloseTimeout(UINT* milliseconds) noexcept override;
  HRESULT GetAlignment(PopupAlignment* alignment) noexcept override;
  HRESULT GetHwnd(HWND* window) noexcept override;
  HRESULT GetMonitorWorkArea(POINT point, RECT* area) noexcept override;
  HRESULT GetState(PopupState* state) noexcept override;
  HRESULT Relayout() noexcept override;
  HRESULT RelayoutAsync(bool now) noexcept override;
  HRESULT LoadDocument() noexcept override;
  HRESULT Close(bool onlyIfOpen, bool restoreFocus) noexcept override;
  HRESULT ShowDeferred() noexcept override;
  HRESULT SetWindowId(WindowId windowId) noexcept override;
  HRESULT GetDocument(IOrvHTMLDocument** document) noexcept override;

 private:
  void FinalRelease() noexcept override;
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  // Empty once the last reference has gone, while FinalRelease closes the window.
  [[nodiscard]] ComPtr<IPopupWindow> KeepAlive() noexcept;

  HRESULT Open(HWND owner, const RECT* anchor, IBrowserWindow* browser, PopupKind kind) noexcept;
  HRESULT CreateHiddenWindow() noexcept;

  [[nodiscard]] std::optional<RECT> ComputeRect() const noexcept;
  [[nodiscard]] RECT LetClientAdjust(const RECT& proposed) const noexcept;
  // `extraViewFlags` go to the sizing of the view.
  void MoveTo(const RECT& rect, UINT extraViewFlags = 0) noexcept;
  void Appear() noexcept;

  [[nodiscard]] PopupSnapshot Snapshot() const noexcept;
  void OnTimer(UINT_PTR timer) noexcept;
  void OnMouse(UINT message, POINT point) noexcept;
  void OnContentMoved() noexcept;

  HRESULT Dismiss(bool onlyIfOpen) noexcept;
  void OnDestroy() noexcept;

  ComPtr<IOrvBase> m_owner;
  ComPtr<IPopupClient> m_client;

  CPopupContent m_content{*this};
  CPopupBrowser m_browser;
  CPopupPlacement m_placement;
  CPopupHooks m_hooks;
  CPopupDismissal m_dismissal{kPopupKindToolbarPanel};

  PopupKind m_kind = kPopupKindToolbarPanel;
  std::atomic<PopupState> m_state = kPopupClosed;
  std::atomic<HWND> m_closableWindow = nullptr;  // Null from the moment its destruction begins.
  WindowId m_windowId = 0;
  HWND m_ownerWindow = nullptr;
  RECT m_rect{};
  UINT m_autoCloseTime = 0;
};

}  // namespace vo
