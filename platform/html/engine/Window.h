#pragma once

#include "platform/html/engine/Frame.h"
#include "sdk/html/Window.h"

namespace vo::standin::html {

// The client's hold on a frame. The frame's document holds the frame too, so only the end of this
// object tells that the client has done with the window.
class CWindow final : public CStandIn<IOrvHTMLWindow> {
 public:
  ~CWindow() override { Close(); }

  HRESULT Create(HWND parent, IOrvHTMLDocumentHandler* handler, HWND* window) noexcept override;
  HRESULT DoModal(HWND parent, IOrvHTMLDocumentHandler* handler, INT_PTR* result) noexcept override;
  HRESULT Close() noexcept override;
  HRESULT SetPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept override;
  HRESULT Show(int command) noexcept override;

 private:
  [[nodiscard]] HRESULT Open(const wchar_t* windowClass, HWND parent,
                             IOrvHTMLDocumentHandler* handler);

  ComPtr<CFrame> m_frame = MakeObject<CFrame>();
};

}  // namespace vo::standin::html
