#pragma once

#include "platform/html/engine/View.h"
#include "sdk/html/Window.h"
#include "support/Window.h"

namespace vo::standin::html {

// The top-level window around a view, from its creation to its destruction.
class CFrame final : public CStandIn<IOrvHTMLWindowControl>, public CWindowImpl {
 public:
  [[nodiscard]] HRESULT Open(const wchar_t* windowClass, HWND owner,
                             IOrvHTMLDocumentHandler* handler);
  // Shows the window, with its owner disabled, until it ends.
  [[nodiscard]] INT_PTR RunModal();
  void End(INT_PTR result);

  HRESULT SetMessageHandler(IOrvHTMLMessageHandler* handler) noexcept override;
  HRESULT EndDialog(INT_PTR result) noexcept override;
  HRESULT GetWindowRect(RECT* rect) noexcept override;
  HRESULT ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) noexcept override;
  HRESULT ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) noexcept override;
  HRESULT SetIcon(HICON icon, UINT kind) noexcept override;
  HRESULT SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy,
                       UINT flags) noexcept override;
  HRESULT SetWindowText(const wchar_t* text) noexcept override;
  HRESULT ShowWindow(int command) noexcept override;
  HRESULT PostMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;

  template <class Action>
  HRESULT WithWindow(Action action);
  HRESULT ModifyBits(int index, DWORD remove, DWORD add, UINT swpFlags);
  [[nodiscard]] HRESULT LoadView(IOrvHTMLDocumentHandler* handler);
  [[nodiscard]] bool MayClose() const;
  void FitToDocument();
  void Centre();

  ComPtr<IOrvHTMLDocumentHandler> m_handler;
  IOrvHTMLMessageHandler* m_messageHandler = nullptr;  // A part of m_handler.
  ComPtr<CView> m_view;
  SIZE m_fittedSize{};
  HWND m_disabledOwner = nullptr;
  INT_PTR m_result = IDCANCEL;
};

}  // namespace vo::standin::html
