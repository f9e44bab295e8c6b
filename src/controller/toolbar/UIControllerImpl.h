#pragma once

#include <atomic>

#include "browsers/SearchProviderImpl.h"
#include "controller/display/StateRecord.h"
#include "controller/offers/SearchOfferOpener.h"
#include "controller/statuspane/StatusPaneSink.h"
#include "controller/toolbar/RepeatClickFilter.h"
#include "controller/toolbar/ResourceAlert.h"
#include "controller/toolbar/StatusPaneOpener.h"
#include "controller/toolbar/ToolbarCommands.h"
#include "controller/toolbar/ToolbarContext.h"
#include "runtime/Rundown.h"
#include "runtime/host/StateSubscriberBase.h"

namespace vo {

// The toolbar side of one browser window: the site-rating control, its status pane and the window's
// UI extension service.
//
// The rating may be set and read from any thread; all else belongs to the window's, but for
// Uninitialize, which is due after a failed Initialize too. The host holds the controller until
// then, and its calls may overlap a stop on another thread: the last of them to leave takes the
// controller apart.
class CUIControllerImpl final : public CObject<IUICtrl, IToolbarEventTarget, CStateSubscriberBase>,
                                private IStatusPaneSink {
 public:
  HRESULT Initialize(IToolbarSite* site, WindowId windowId, IUIHost* host) noexcept;
  HRESULT Uninitialize() noexcept;

  // Unknown for as long as the host does not tell.
  [[nodiscard]] BrowserType GetBrowserType() noexcept;

  // Empty when the service could not be made.
  [[nodiscard]] ComPtr<CUIExtensionSrvc> GetExtensionService() const noexcept;

  // Shows the rating and closes the status pane, both once the host has called back; until then
  // the two getters answer the rating before. All three fail while not initialized.
  HRESULT SetState(RatingState state, const RatingDetails& details) noexcept;
  HRESULT GetCurrentState(RatingState& state) const noexcept;
  HRESULT GetStateInfo(StateRecord& record) const noexcept;

  // Opens the status pane for ten seconds, after any rating that has been set has arrived. Fails
  // while the page is not on the screen.
  HRESULT ShowStatusPaneTimed() noexcept;

  // Once the host has called back.
  void CloseStatusPane() noexcept;

  HRESULT OpenSiteReport(const wchar_t* url, bool newWindow) noexcept;

  HRESULT ShowSearchOffer(bool inflateAnchor, IUIExtensionClient* instance,
                          OfferFlags offers) noexcept;

  // Records whether the product's search provider and home page are this browser's defaults.
  HRESULT RefreshDefaultsState() noexcept;

  // Both are modal.
  AlertResult ShowResourceAlert(const ResourceAlert& alert) noexcept;
  void ShowMessageAlert(UINT messageId) noexcept;

  // IUICtrl
  HRESULT GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule, HMODULE* ownModule,
                       BSTR* document, BSTR* secondDocument) noexcept override;
  HRESULT OnDocumentComplete() noexcept override;
  HRESULT OnElementEvent(ToolbarEventCode code, const wchar_t* elementId, IToolbarElement* element,
                         IOrvBase* data, bool* handled) noexcept override;
  HRESULT OnDocumentRelease(bool closing) noexcept override;

  // IToolbarEventSink
  void OnClick(const wchar_t* elementId, BOOL* handled) noexcept override;
  void OnElementNotify(const wchar_t* elementId, BOOL* handled) noexcept override;
  void OnChange(const wchar_t* elementId, uint32_t value, BOOL* handled) noexcept override;
  void OnCommand(uint32_t code, BOOL* handled) noexcept override;
  void OnElementBroadcast(const wchar_t* elementId, uintptr_t argument) noexcept override;

  // IStateSubscriber
  HRESULT OnStateChanged(StateId id, StateData data) noexcept override;

 private:
  ~CUIControllerImpl() override;

  // IStatusPaneSink
  void OnPaneClosed() noexcept override;
  [[nodiscard]] bool OnPaneButton(std::wstring_view elementId, RatingState state) override;
  [[nodiscard]] bool ShouldShowSettingsItems() noexcept override;

  // The way in for the calls of the host, the status pane and the state manager.
  template <class Body>
  auto Run(Body&& body) {
    const ComPtr<CUIControllerImpl> keepAlive{this};
    return m_rundown.Run(body, [&] { TearDown(); });
  }
  void TearDown() noexcept;

  HRESULT JoinToolbar();
  HRESULT CreateServices();
  void NameToolbar() const;
  HRESULT ShowStatusPane(IToolbarElement* anchor, UINT autoCloseMs);

  [[nodiscard]] ToolbarContext Context() const noexcept;
  [[nodiscard]] ComPtr<CStateMgr> StateMgr() const noexcept;
  [[nodiscard]] CToolbarCommands Commands() noexcept { return {Context(), m_statusPane}; }

  CRundown m_rundown;
  // Taken before the state manager's, never after.
  qk::CCriticalSection m_lock;
  ToolbarContext m_context;
  CStatusPaneOpener m_statusPane;
  CSearchOfferOpener m_searchOffer;
  ComPtr<ISearchProvider> m_searchProvider;
  CRepeatClickFilter m_clicks;
  std::atomic<BrowserType> m_browserType = kBrowserTypeUnknown;
};

}  // namespace vo
