#pragma once

#include <source_location>

#include "controller/blocking/BlockPageFiller.h"
#include "controller/blocking/BlockPageNavigator.h"
#include "controller/instance/HostNotices.h"
#include "controller/instance/InstanceGuarantee.h"
#include "controller/instance/InstanceSettings.h"
#include "controller/instance/InstanceTimers.h"
#include "controller/instance/UninstallWatch.h"
#include "controller/instance/WindowSearchBox.h"
#include "controller/navigation/OwnUrlRouter.h"
#include "controller/offers/WindowOffers.h"
#include "controller/rating/RatingUpdater.h"
#include "controller/toolbar/ToolbarSite.h"
#include "htmlui/guide/ChromeKeepChangeGuide.h"
#include "offers/portal/IEPortalFlow.h"
#include "offers/settings/ToolbarSettingsUICtrlImpl.h"
#include "runtime/Failure.h"
#include "runtime/Rundown.h"
#include "runtime/host/SubscriberImpl.h"
#include "runtime/notify/EventSender.h"
#include "sdk/WebData.h"
#include "sdk/base/WorkerThread.h"

namespace vo {

inline constexpr GUID IID_IUIControllerInstance = MakeId(0xA100003A);

// The controller of one browser window. It receives the window's events, states and timers, and
// hands each to the member whose job it is.
//
// A handler only records the navigation and posts a rating request; the page is rated, and blocked,
// when the state manager calls back. Events and states come on one thread. Initialize, Uninitialize
// and OnSettingsChanged may come on any.
class CUIControllerInstance final : public CObject<IUIExtensionClient, CStateSubscriberBase,
                                                   IQkSettingsChangeSink, IBrowserElementEventSink>,
                                    public IToolbarSite {
 public:
  // Uninitialize has to follow, also after a failure.
  [[nodiscard]] HRESULT Initialize(WindowId windowId, IUIHost* host) noexcept;

  // Nothing that arrives afterwards is heard. While another call is still inside the instance,
  // taking it apart is left to that call.
  void Uninitialize() noexcept;

  HRESULT OnStateChanged(StateId id, StateData data) noexcept override;
  void OnSettingsChanged(IQkSettingsNotification* notification) noexcept override;

  // From the portal's buttons. Their page may hold the instance for longer than it runs.
  HRESULT OnElementEvent(IBrowserElementEvent* event) noexcept override;

 private:
  // The way in for every call from outside: it keeps the members in place and exceptions inside.
  template <class Body>
  HRESULT Run(Body&& body, std::source_location where = std::source_location::current()) noexcept {
    if (!m_rundown.TryEnter()) return E_ABORT;
    const ComPtr<CUIControllerInstance> keepAlive{this};
    const HRESULT result = Guarded(E_OUTOFMEMORY, body, where);
    if (m_rundown.Leave()) TearDown();
    return result;
  }

  void* FindInterface(const GUID& iid) noexcept override;

  // Life cycle.
  [[nodiscard]] HRESULT SetUp(WindowId windowId, IUIHost* host);
  [[nodiscard]] HRESULT CreateToolbar();
  [[nodiscard]] HRESULT SubscriberInitialize();
  void ConnectEventSender() noexcept;
  void RegisterWithExtensionService(UIExtClientId& clientId) noexcept;
  void TearDown() noexcept;
  void StopListening() noexcept;

  // Browser events. A handler's event is null when the host's object is not of its kind.
  template <class Event, HRESULT (CUIControllerInstance::*Handler)(Event*)>
  [[nodiscard]] HRESULT AddHandler(uint32_t priority) noexcept;
  HRESULT OnNewNavigation(INewNavigationEvent* event);
  HRESULT OnBeforeNavigate(IBeforeNavigateEvent* event);
  HRESULT OnPageUrlUpdate(IPageUrlUpdateEvent* event);
  HRESULT OnNavigateComplete(INavigateCompleteEvent* event);
  HRESULT OnDocumentComplete(IDocumentCompleteEvent* event);
  HRESULT OnRatingChanged(IRatingChangedEvent* event);
  HRESULT OnNavigateCancelable(INavigateCancelableEvent* event);
  HRESULT OnPageLoaded(IPageLoadedEvent* event);
  HRESULT OnPopupDismiss(IPopupDismissEvent* event);
  HRESULT OnBrowserWindowChanged(IBrowserWindowChangedEvent* event);

  void ConfirmBlock();
  void CompletePage(const wchar_t* url, IDocumentCompleteEvent& event);
  [[nodiscard]] bool IsBadPageWarningDueAgain(IDocumentCompleteEvent& event);
  void AdoptBlockedUrlWhileLoading();

  // States and timers.
  HRESULT Dispatch(StateId id, StateData data);
  HRESULT AnswerRatingRequest(StateData data);
  void RecheckPage(StateId id, StateData navigationIndex) noexcept;
  void ReadToolbarVisibility() noexcept;

  // IToolbarSite
  IOrvBase* Owner() noexcept override { return static_cast<IUIExtensionClient*>(this); }
  std::wstring GetCurrentUrl() override;
  bool IsReady() const noexcept override { return true; }
  uint32_t GetNavigationState() const noexcept override { return IsReady(); }
  bool IsSearchBoxEnabled() const noexcept override { return m_searchBox.IsEnabled(); }
  bool IsSearchBoxShown() const noexcept override { return m_searchBox.IsShown(); }

  CRundown m_rundown;
  CWindowServices m_window;
  CInstanceSettings m_settings{m_window};
  CInstanceTimers m_timers{*this};
  CRatingRequests m_requests{*this};
  CHostNotices m_notices{m_window};
  CUninstallWatch m_uninstallWatch;
  CInstanceGuarantee m_guarantee{m_window, m_timers};

  // A page's road.
  CNavigationTracker m_navigation;
  CBlockState m_block;
  CDisplayUrlMaker m_displayUrls{m_window};
  CSiteRater m_rater{m_window, m_settings};
  CBlockPageNavigator m_navigator{m_window, m_block, m_rater};
  CBlockPageFiller m_filler{m_window, m_settings, m_displayUrls, m_rater};
  CViewAnywayList m_viewAnywayList{m_settings, m_rater};
  CSubmissionRecorder m_submissions{m_window, m_settings, m_block, m_rater};
  CRatingCounter m_counter{m_settings, m_submissions};
  COwnUrlRouter m_router{
      {m_window, m_navigation, m_block, m_filler, m_viewAnywayList, m_counter, m_requests}};
  CRatingUpdater m_updater{{m_window, m_settings, m_navigation, m_block, m_rater, m_navigator,
                            m_viewAnywayList, m_submissions, m_counter, m_guarantee}};

  CChromeKeepChangeGuide m_keepChangeGuide;
  CWindowSearchBox m_searchBox{m_window, m_timers};
  CWindowOffers m_offers{m_window, m_settings, m_timers, m_searchBox};
  CIEPortalFlow m_portalFlow{m_offers.ProviderSetup(), *this};
  ComPtr<CToolbarSettingsUICtrlImpl> m_toolbarSettings;
  ComPtr<IWDPClient> m_pageDataResponder;
  bool m_toolbarVisible = false;

  ComPtr<CSubscriberImpl> m_subscriber;
  ComPtr<CEventSender> m_eventSender;
  UIExtClientId m_searchBoxClientId = 0;
  UIExtClientId m_safeBrowseClientId = 0;
  qk::CWorkerThread m_worker;
};

}  // namespace vo
