#pragma once

#include <string_view>

#include "platform/host/Host.h"
#include "platform/host/desktop/DocumentView.h"
#include "support/Window.h"

namespace vo::standin {

[[nodiscard]] std::wstring_view BrowserName(BrowserType type) noexcept;

// Puts a host window on the screen for as long as it lives: an address bar, the toolbar and the
// page. It runs the host's queue from whichever message loop is running, but lets no time pass.
// It has to end before its window is closed.
class CBrowserFrame final : public CWindowImpl {
 public:
  CBrowserFrame(CHost& host, CHostWindow& window);
  ~CBrowserFrame() override;

  [[nodiscard]] CHostWindow& Window() const noexcept { return m_window; }

  // The views, for CLiveDocument. The address bar has "address", "back", "reload" and "home".
  [[nodiscard]] HWND AddressBarView() const noexcept { return m_addressBarView->Window(); }
  [[nodiscard]] HWND ToolbarView() const noexcept { return m_toolbarView->Window(); }
  [[nodiscard]] HWND PageView() const noexcept { return m_pageView->Window(); }

  // Closing only hides the frame, since a dialog's loop may be running on top of it.
  [[nodiscard]] bool WasClosed() const noexcept { return !IsWindowVisible(Handle()); }

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;

  [[nodiscard]] ViewListener AddressBarListener();
  [[nodiscard]] ViewListener ToolbarListener();
  [[nodiscard]] ViewListener PageListener();
  void GoToTypedAddress(std::wstring_view text);

  void LayOut() const noexcept;
  void ShowToolbar();
  void ShowPage();

  CHost& m_host;
  CHostWindow& m_window;
  CDocument m_addressBar;
  ComPtr<CPage> m_shownPage;
  ComPtr<CDocumentView> m_addressBarView;
  ComPtr<CDocumentView> m_toolbarView;
  ComPtr<CDocumentView> m_pageView;
};

}  // namespace vo::standin
