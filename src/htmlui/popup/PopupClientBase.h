#pragma once

#include <string_view>

#include "htmlui/document/DocumentEvents.h"
#include "htmlui/document/Element.h"
#include "runtime/Object.h"
#include "runtime/telemetry/TelemetryHelper.h"
#include "sdk/Popup.h"

struct IUIExtensionSrvc;

namespace vo {

struct PopupRequest {
  HMODULE module = nullptr;  // Holds the document.
  IUIExtensionSrvc* service = nullptr;
  IBrowserWindow* browser = nullptr;
  RECT anchor{};  // In screen coordinates.
  const wchar_t* url = nullptr;
  PopupKind kind = kPopupKindToolbarPanel;
  PopupAlignment alignment = kPopupAlignCenter;
  int offsetY = 0;
  int offsetX = 0;
};

// The base of every pop-up's client: it has at most one pop-up window, and turns the events of its
// document into three simple calls. A button whose "action" begins with "kvntlb_close" closes the
// pop-up, and counts as a feature hit, without the derived class hearing of it.
//
// An open pop-up and its client hold each other, so whoever owns the client has to Close it.
class CPopupClientBase : public CObject<IPopupClient> {
 public:
  // Replaces the client's earlier pop-up by a hidden one, which LoadDocument then brings up.
  HRESULT Create(const PopupRequest& request) noexcept;

  // Before the first Create these answer E_UNEXPECTED.
  HRESULT LoadDocument() noexcept;
  HRESULT Relayout() noexcept;
  HRESULT Close(bool onlyIfOpen, bool restoreFocus) noexcept;
  HRESULT GetState(PopupState* state) const noexcept;

  // Before the first Create these answer E_FAIL.
  HRESULT SetAutoCloseTimeout(UINT milliseconds) noexcept;
  HRESULT GetAutoCloseTimeout(UINT* milliseconds) const noexcept;
  HRESULT GetWindowHandle(HWND* window) const noexcept;
  HRESULT GetDocument(IOrvHTMLDocument** document) const noexcept;

  // Null while there is no window.
  [[nodiscard]] HWND WindowHandle() const noexcept;
  [[nodiscard]] bool HasWindow() const noexcept { return IsWindow(WindowHandle()); }
  [[nodiscard]] bool IsVisible() const noexcept { return IsWindowVisible(WindowHandle()); }

  // Of whichever pop-up exists on the desktop, whoever's it is. S_FALSE when there is none.
  static HRESULT GetOpenPopupKind(PopupKind* kind) noexcept;

  // IPopupClient
  HRESULT OnDocumentComplete(IOrvHTMLDocument*) noexcept override { return S_OK; }
  HRESULT OnAdjustRect(int*, int*, int*, int*) noexcept override { return S_OK; }
  HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                          const wchar_t* sourceId, int code, IOrvBase* params,
                          bool* handled) noexcept override;
  // ReadKeyEvent reads the parameters.
  HRESULT OnKey(orvhtml::IElement*, orvhtml::IElement*, IOrvBase*, bool*) noexcept override {
    return S_OK;
  }
  HRESULT OnBeforeDismiss(bool) noexcept override { return S_OK; }
  HRESULT OnBeforeShow(orvhtml::IElement*) noexcept override { return S_OK; }

 protected:
  // These may throw. The id is empty for an element that has none.
  virtual HRESULT OnButtonClick(std::wstring_view /*id*/, const CElement& /*source*/,
                                bool& /*handled*/) {
    return S_OK;
  }
  virtual HRESULT OnHyperlinkClick(std::wstring_view /*id*/, const CElement& /*source*/,
                                   bool& /*handled*/) {
    return S_OK;
  }
  virtual HRESULT OnButtonStateChanged(std::wstring_view /*id*/, const CElement& /*source*/,
                                       bool /*checked*/, bool& /*handled*/) {
    return S_OK;
  }

  // In the pop-up's document; the lookup fails with E_FAIL while none is loaded.
  [[nodiscard]] CElement FindElement(const char* idOrSelector) const noexcept;

  // What the last Create was given, or made. They outlast the pop-up, and are null before it.
  [[nodiscard]] IPopupWindow* PopupWindow() const noexcept { return m_window.Get(); }
  [[nodiscard]] IBrowserWindow* Browser() const noexcept { return m_browser.Get(); }
  [[nodiscard]] POINT Offset() const noexcept { return m_offset; }

  // Close writes the hits that have been recorded.
  [[nodiscard]] CTelemetryHelper& Telemetry() noexcept { return m_telemetry; }

 private:
  HRESULT OnButton(std::wstring_view id, const CElement& source, bool& handled);

  ComPtr<IPopupWindow> m_window;
  ComPtr<IBrowserWindow> m_browser;
  POINT m_offset{};
  CTelemetryHelper m_telemetry;
};

}  // namespace vo
