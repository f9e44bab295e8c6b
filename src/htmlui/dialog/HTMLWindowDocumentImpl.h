#pragma once

#include "htmlui/document/OrvHTMLDocumentImpl.h"
#include "sdk/html/Window.h"

namespace vo::ui {

// A document that is the whole of one of the engine's top-level windows.
class CHTMLWindowDocumentImpl : public CExtendedObject<COrvHTMLDocumentImpl, IOrvHTMLWindowHandler,
                                                       IHTMLWindowDocumentCallbacks>,
                                public IOrvHTMLMessageHandler {
 public:
  // IOrvHTMLWindowHandler
  HRESULT SetWindow(IOrvHTMLWindowControl* control) noexcept override {
    m_control = control;
    if (control) control->SetMessageHandler(this);
    return S_OK;
  }
  HRESULT AdjustStyle(HtmlWindowStyles*) noexcept override { return E_NOTIMPL; }
  HRESULT OnInitialized(IOrvHTMLView*) noexcept override { return E_NOTIMPL; }

  // IHTMLWindowDocumentCallbacks
  HRESULT CanClose(bool*) noexcept override { return E_NOTIMPL; }

  // IOrvHTMLMessageHandler
  bool ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD) noexcept override {
    return false;
  }

 protected:
  // The engine hands it over before it loads the document or passes on a message.
  [[nodiscard]] IOrvHTMLWindowControl* WindowControl() const noexcept { return m_control.Get(); }

 private:
  ComPtr<IOrvHTMLWindowControl> m_control;
};

}  // namespace vo::ui
