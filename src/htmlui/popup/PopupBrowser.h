#pragma once

#include <optional>

#include "sdk/Popup.h"
#include "sdk/host/Toolbar.h"
#include "support/ComPtr.h"

namespace vo {

// The browser window that a pop-up stands over. Rectangles are in screen coordinates.
class CPopupBrowser {
 public:
  void Attach(IBrowserWindow& browser) noexcept;
  // For the kinds of pop-up that have to know where the toolbar is.
  [[nodiscard]] HRESULT AttachToolbar(IUIHost* host, WindowId windowId) noexcept;

  [[nodiscard]] BrowserType Type() const noexcept { return m_type; }
  [[nodiscard]] HWND TopWindow() const noexcept { return m_topWindow; }

  // Whether a pop-up that this window owns could be seen.
  [[nodiscard]] bool IsUsableOwner(HWND owner) const noexcept;

  [[nodiscard]] std::optional<RECT> HostWindowRect() const noexcept;
  [[nodiscard]] std::optional<RECT> ContentRect() const noexcept;
  // The content rectangle, less what the toolbars cover of it.
  [[nodiscard]] std::optional<RECT> ContentArea() const noexcept;
  // The top-level window, less its borders.
  [[nodiscard]] std::optional<RECT> Interior() const noexcept;
  [[nodiscard]] bool HasLeftScrollBar() const noexcept;

  // Only Internet Explorer needs this, from version 9 on.
  void TakeFocusBack() const noexcept;

 private:
  ComPtr<IBrowserWindow> m_browser;
  ComPtr<IToolbarDocument> m_toolbar;
  ComPtr<IBrowserHostWindow> m_hostWindow;
  BrowserType m_type = kBrowserTypeUnknown;
  uint32_t m_internetExplorerVersion = 0;
  HWND m_topWindow = nullptr;
};

}  // namespace vo
