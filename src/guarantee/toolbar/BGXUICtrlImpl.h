#pragma once

#include "guarantee/popup/BGXPopupWindow.h"
#include "guarantee/toolbar/BGXGlobalEventCallback.h"
#include "runtime/Rundown.h"

namespace vo {

// The shopping guarantee's button on one window's toolbar, and the way into the whole feature.
//
// It is called on the window's thread, but for CreateInstance and Uninitialize. The latter may even
// come from inside a dialog's loop, so each call works on its own references to the parts, and the
// last of the host's calls to leave takes them apart. Afterwards every operation ends quietly.
class CBGXUICtrlImpl final : public CObject<IUICtrl, CStateSubscriberBase> {
 public:
  // Uninitialize has to follow a success; a failure leaves nothing behind.
  [[nodiscard]] static HRESULT CreateInstance(WindowId windowId, ComPtr<CBGXUICtrlImpl>& out,
                                              IUIHost* host) noexcept;
  void Uninitialize() noexcept;

  // A page that is open was about the rating before, and closes.
  HRESULT SetSiteRating(BGXSiteRating rating, bool force) noexcept;

  // Also brings the button up to date.
  [[nodiscard]] BGXOfferDecision EvaluateOffer(bool automatic) noexcept;

  HRESULT ShowOfferPage(BGXPageKind kind, bool eligible, bool automatic) noexcept;
  HRESULT ShowNotification(BGXNotificationKind kind) noexcept;
  void ClosePopup() noexcept;

  // IUICtrl
  HRESULT GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule, HMODULE* ownModule,
                       BSTR* document, BSTR* secondDocument) noexcept override;
  HRESULT OnDocumentComplete() noexcept override;
  HRESULT OnElementEvent(ToolbarEventCode code, const wchar_t* elementId, IToolbarElement* element,
                         IOrvBase* data, bool* handled) noexcept override;
  HRESULT OnDocumentRelease(bool) noexcept override { return S_OK; }

  HRESULT OnStateChanged(StateId id, StateData data) noexcept override;

 private:
  struct Parts {
    ComPtr<IToolbarDocument> toolbar;
    ComPtr<CBGXStateMgr> stateMgr;
    ComPtr<CBGXPopupWindow> popup;
    ComPtr<CBGXGlobalEventCallback> eventCallback;
  };

  // The way in for the calls of the host and the state manager.
  template <class Body>
  auto Run(Body&& body) {
    const ComPtr<CBGXUICtrlImpl> keepAlive{this};
    return m_rundown.Run(body, [&] { TearDown(); });
  }
  void TearDown() noexcept;

  [[nodiscard]] HRESULT InitBGXUICtrl(WindowId windowId, IUIHost* host);
  [[nodiscard]] Parts CurrentParts() const noexcept;
  template <class Action>
  HRESULT WithPopup(const Action& action) noexcept;

  HRESULT UpdateButtonTitle() noexcept;
  void OnButtonClick() noexcept;
  HRESULT OnExtensionMessage(IOrvBase* data) noexcept;

  CRundown m_rundown;
  qk::CCriticalSection m_lock;  // Guards the parts once the host knows the control.
  Parts m_parts;
  bool m_featureEnabled = false;  // When the button's document was last loaded.
};

}  // namespace vo
