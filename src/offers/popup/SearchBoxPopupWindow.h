#pragma once

#include <atomic>
#include <optional>

#include "htmlui/popup/PopupClientBase.h"
#include "offers/popup/OfferAnswers.h"
#include "runtime/host/StateSubscriberBase.h"
#include "sdk/UIExtension.h"

namespace vo {

// One showing of the offers: it leads through their pages, and hands each answer on.
//
// It outlasts its window, because some answers are carried out only after that has gone. It holds
// the controller instance, and the host holds it, until its owner calls Uninitialize.
class CSearchBoxPopupWindow final : public CExtendedObject<CPopupClientBase, CStateSubscriberBase> {
 public:
  CSearchBoxPopupWindow(WindowId windowId, IUIHost* host) noexcept
      : m_windowId{windowId}, m_host{host} {}

  // Without an instance the user's answers are not heard.
  HRESULT SetInstanceCallback(IUIExtensionClient* instance) noexcept;

  // Creates the hidden window below the anchor; LoadDocument brings it up. E_FAIL without an offer.
  HRESULT Show(HMODULE module, IUIExtensionSrvc* service, IBrowserWindow* browser, RECT anchor,
               OfferFlags offers, bool inflateAnchor) noexcept;

  // Closes the window, and drops whatever was still to be carried out, so that no timer reaches a
  // pop-up that is gone.
  void Uninitialize() noexcept;

  // IPopupClient
  HRESULT OnDocumentComplete(IOrvHTMLDocument* document) noexcept override;
  HRESULT OnAdjustRect(int* x, int* y, int* cx, int* cy) noexcept override;
  HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                          const wchar_t* sourceId, int code, IOrvBase* params,
                          bool* handled) noexcept override;
  HRESULT OnBeforeDismiss(bool onlyIfOpen) noexcept override;

  // IStateSubscriber
  HRESULT OnStateChanged(StateId id, StateData data) noexcept override;

 private:
  HRESULT ShowOfferPage(const wchar_t* page) noexcept;
  void StopTimer() noexcept;

  const WindowId m_windowId;
  const ComPtr<IUIHost> m_host;
  ComPtr<IUIExtensionClient> m_instance;
  OfferFlags m_offers = 0;
  RECT m_anchor{};
  HWND m_owner = nullptr;
  BrowserType m_browserType = kBrowserTypeUnknown;
  std::optional<COfferAnswers> m_answers;  // once the document is complete
  std::atomic<TimerHandle> m_timer = 0;
};

}  // namespace vo
