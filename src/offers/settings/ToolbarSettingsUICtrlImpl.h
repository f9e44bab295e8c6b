#pragma once

#include <optional>

#include "offers/settings/PopupSettings.h"
#include "runtime/Rundown.h"
#include "sdk/host/Toolbar.h"

namespace vo {

// What the settings pop-up hangs from: the button, or else the top edge of the browser's window.
[[nodiscard]] RECT SettingsPopupAnchor(const std::optional<RECT>& button,
                                       const std::optional<RECT>& window, int windowDpi) noexcept;

// The toolbar's settings button, which opens the settings pop-up. The toolbar holds the control
// until Uninitialize, which may come from another thread while the host calls; the last call to
// leave takes it apart.
class CToolbarSettingsUICtrlImpl final : public CObject<IUICtrl> {
 public:
  // After a failure nothing of the control is left.
  [[nodiscard]] static HRESULT CreateInstance(ComPtr<CToolbarSettingsUICtrlImpl>& out,
                                              WindowId windowId, IUIHost* host) noexcept;
  void Uninitialize() noexcept;

  // IUICtrl
  HRESULT GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule, HMODULE* ownModule,
                       BSTR* document, BSTR* secondDocument) noexcept override;
  HRESULT OnDocumentComplete() noexcept override { return S_OK; }
  HRESULT OnElementEvent(ToolbarEventCode code, const wchar_t* elementId, IToolbarElement* element,
                         IOrvBase* data, bool* handled) noexcept override;
  HRESULT OnDocumentRelease(bool) noexcept override { return S_OK; }

 private:
  // The way in for the host's calls.
  template <class Body>
  auto Run(Body&& body) {
    const ComPtr<CToolbarSettingsUICtrlImpl> keepAlive{this};
    return m_rundown.Run(body, [&] { TearDown(); });
  }
  void TearDown() noexcept;

  [[nodiscard]] HRESULT Initialize(WindowId windowId, IUIHost* host);
  HRESULT ShowSettingsPopup() noexcept;

  CRundown m_rundown;
  WindowId m_windowId = kNoWindowId;
  ComPtr<IUIHost> m_host;
  ComPtr<IToolbarDocument> m_toolbarDocument;
  ComPtr<IBrowserWindow> m_browserWindow;
  ComPtr<CPopupSettings> m_settingsPopup;
};

}  // namespace vo
