// The instance's handlers of the ten browser events.

#include "controller/UIControllerInstance.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr uint32_t kPagePriority = 10;
constexpr uint32_t kPopupPriority = 0;

// Null when the event names no address.
template <class Event>
const wchar_t* UrlOf(Event& event) noexcept {
  const wchar_t* url = nullptr;
  return SUCCEEDED(TRACE_IF_FAILED(event.GetUrl(&url))) ? url : nullptr;
}

template <class Event>
bool FlagOf(Event& event) noexcept {
  bool flag = false;
  TRACE_IF_FAILED(event.GetFlag(&flag));
  return flag;
}

// Whether an event is the page's own or one of its frames', which each kind tells in its own way. A
// flag that cannot be read counts as a frame's, but leaves a cancelable navigation to be checked.
bool IsOfPageItself(INavigateCancelableEvent& event) noexcept { return !FlagOf(event); }
bool IsOfPageItself(IPageUrlUpdateEvent& event) noexcept { return FlagOf(event); }
bool IsOfPageItself(INavigateCompleteEvent& event) noexcept { return FlagOf(event); }
bool IsOfPageItself(IDocumentCompleteEvent& event) noexcept { return FlagOf(event); }
bool IsOfPageItself(IPageLoadedEvent& event) noexcept { return FlagOf(event); }

}  // namespace

template <class Event, HRESULT (CUIControllerInstance::*Handler)(Event*)>
HRESULT CUIControllerInstance::AddHandler(uint32_t priority) noexcept {
  const EventCallback callback = [](IOrvBase* owner, IOrvBase* event) noexcept {
    auto* self = static_cast<CUIControllerInstance*>(static_cast<IUIExtensionClient*>(owner));
    return self->Run([&] { return (self->*Handler)(Query<Event>(event).Get()); });
  };
  return m_subscriber->Add(Event::kId, callback, priority);
}

HRESULT CUIControllerInstance::SubscriberInitialize() {
  using Self = CUIControllerInstance;
  RETURN_IF_FAILED(CSubscriberImpl::CreateInstance(
      m_subscriber, static_cast<IUIExtensionClient*>(this), m_window.id));

  for (const HRESULT added : {
           AddHandler<INewNavigationEvent, &Self::OnNewNavigation>(kPagePriority),
           AddHandler<IBeforeNavigateEvent, &Self::OnBeforeNavigate>(kPagePriority),
           AddHandler<IPageUrlUpdateEvent, &Self::OnPageUrlUpdate>(kPagePriority),
           AddHandler<INavigateCompleteEvent, &Self::OnNavigateComplete>(kPagePriority),
           AddHandler<IDocumentCompleteEvent, &Self::OnDocumentComplete>(kPagePriority),
           AddHandler<IRatingChangedEvent, &Self::OnRatingChanged>(kPagePriority),
           AddHandler<INavigateCancelableEvent, &Self::OnNavigateCancelable>(kPagePriority),
           AddHandler<IPageLoadedEvent, &Self::OnPageLoaded>(kPagePriority),
           AddHandler<IPopupDismissEvent, &Self::OnPopupDismiss>(kPopupPriority),
           AddHandler<IBrowserWindowChangedEvent, &Self::OnBrowserWindowChanged>(kPopupPriority),
       }) {
    RETURN_IF_FAILED(added);
  }
  RETURN_HR(m_subscriber->Register(m_window.host.Get()));
}

HRESULT CUIControllerInstance::OnNewNavigation(INewNavigationEvent* event) {
  m_guarantee.ClosePopup();
  m_navigation.SetNavigationState(kNavigationNew);

  // One that the host tells nothing of has begun all the same, and what was due for the last one
  // is over.
  const std::wstring_view url = event ? ViewOf(UrlOf(*event)) : std::wstring_view{};
  m_navigation.BeginNavigation(
      url, m_navigation.IsViewedAnywayPending() && m_router.LeadsToBlockedUrl(url));
  m_counter.BeginNavigation();
  RETURN_HR_IF(E_INVALIDARG, !event);
  if (!m_navigation.IsViewedAnywayPending()) m_notices.PostNavigationNotice(*event);
  return S_OK;
}

HRESULT CUIControllerInstance::OnBeforeNavigate(IBeforeNavigateEvent* event) {
  m_guarantee.ClearShoppingGuaranteeRating();
  m_navigation.SetNavigationState(kNavigationBefore);
  RETURN_HR_IF(E_INVALIDARG, !event);

  const wchar_t* url = UrlOf(*event);
  m_navigation.SetCurrentUrl(ViewOf(url));
  // Whatever becomes of the portal's step, the page has to be rated.
  Guarded([&] { m_portalFlow.OnBeforeNavigate(ViewOf(url)); });
  if (url && !m_router.RouteOwnUrl(url, event)) return S_OK;
  return m_requests.PostRatingRequest(url, kRatingStageBeforeNavigate,
                                      m_navigation.IsViewedAnywayPending());
}

HRESULT CUIControllerInstance::OnPageUrlUpdate(IPageUrlUpdateEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  if (IsOfPageItself(*event)) {
    m_navigation.SetNavigationState(kNavigationUrlUpdate);
    return S_OK;
  }

  // What a frame has brought may be a threat to the page, which is looked at for that alone.
  const wchar_t* pageUrl = nullptr;
  TRACE_IF_FAILED(event->GetOtherUrl(&pageUrl));
  return m_requests.PostRatingRequest(pageUrl, kRatingStagePageCheck, m_navigation.IsViewedAnyway(),
                                      /*threatsOnly=*/true);
}

HRESULT CUIControllerInstance::OnNavigateComplete(INavigateCompleteEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  // A frame that has arrived leaves the page where it was.
  if (!IsOfPageItself(*event)) return S_OK;
  m_navigation.OnNavigateComplete();
  if (m_navigation.IsHalted()) return S_OK;
  m_guarantee.UpdateShoppingGuaranteeRating();

  const wchar_t* url = UrlOf(*event);
  if (m_block.IsPending() && !m_navigation.IsViewedAnyway() &&
      !m_block.IsBlockPageUrl(ViewOf(url)) && m_updater.IsBlockingRating(m_window.ShownRating())) {
    TraceInfo(L"The block page of window {} is on its way", m_window.id);
    return S_OK;
  }

  m_navigation.SetCurrentUrl(ViewOf(url));
  if (url && !m_router.RouteOwnUrl(url, nullptr)) return S_OK;
  m_window.toolbar->CloseStatusPane();
  return m_requests.PostRatingRequest(url, kRatingStageNavigateComplete,
                                      m_navigation.IsViewedAnywayPending());
}

HRESULT CUIControllerInstance::OnDocumentComplete(IDocumentCompleteEvent* event) {
  m_offers.OnDocumentComplete();
  const BrowserType browser = m_window.Browser();
  if (browser != kBrowserTypeFirefox && m_navigation.DocumentCompleteCount() == 1) {
    m_timers.Start(kInstStateRefreshDefaults);
  }

  const bool wasLoading = m_navigation.IsPageLoading();
  m_navigation.SetNavigationState(kNavigationDocumentComplete);
  RETURN_HR_IF(E_INVALIDARG, !event);
  if (!wasLoading) {
    m_navigation.SetCurrentUrl(m_window.GetLocationUrl());
    return S_OK;
  }

  const wchar_t* url = UrlOf(*event);
  if (m_block.IsConfirmationUrl(ViewOf(url)) && m_block.StandsForBlockedUrl()) {
    ConfirmBlock();
    return S_OK;
  }

  m_navigation.CountDocument();
  m_navigation.SetCurrentUrl(ViewOf(url));
  if (m_navigation.IsHalted()) return S_OK;
  CompletePage(url, *event);

  if (m_navigation.Index() == 1 && (browser == kBrowserTypeIE || browser == kBrowserTypeFirefox)) {
    m_timers.Start(kInstStateBrowserFlag);
  }
  return S_OK;
}

HRESULT CUIControllerInstance::OnRatingChanged(IRatingChangedEvent*) {
  MappedRating rating{};
  const bool threat = m_rater.ComputeRating(rating) == S_OK && IsThreatRating(rating.state) &&
                      !m_navigation.IsHalted();
  if (threat && IsPageBadRating(rating.state)) AdoptBlockedUrlWhileLoading();

  // Anything less than a threat can wait for the end of the page, which is rated anyway.
  if (!threat && m_navigation.IsPageLoading()) return S_OK;
  if (m_window.Browser() == kBrowserTypeChrome) {
    return Dispatch(kInstStateRatingChanged, m_navigation.Index());
  }
  RETURN_HR(Fire(kInstStateRatingChanged, m_navigation.Index()));
}

HRESULT CUIControllerInstance::OnNavigateCancelable(INavigateCancelableEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  // A frame's request only tells that the page is still on its way. One that sets out once the page
  // is complete leaves it so, or the frame's completion would be taken for the page's.
  if (!IsOfPageItself(*event)) {
    if (m_navigation.IsPageLoading()) m_navigation.SetNavigationState(kNavigationCancelable);
    return S_OK;
  }

  m_guarantee.UpdateShoppingGuaranteeRating();

  // A page that has been blocked must not get ahead of its block page. The block's own record
  // decides, since the toolbar shows its rating only a turn after the decision.
  if (m_block.IsPending() && m_block.WasDecidedIn(m_navigation.Index()) &&
      !m_block.IsConfirmationPending() && !m_block.IsUnderBaseUrl(m_navigation.CurrentUrl())) {
    m_navigator.NavigateToBlockPage(m_block.Rating(), /*replace=*/true);
    RETURN_IF_FAILED(event->Cancel(true));
  }
  return S_OK;
}

HRESULT CUIControllerInstance::OnPageLoaded(IPageLoadedEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  TraceInfo(L"Window {} has loaded {}", m_window.id, UrlOf(*event));
  m_offers.OnPageLoaded();
  if (m_window.Browser() == kBrowserTypeIE) m_portalFlow.OnPageLoaded(*event, *m_window.browser);
  return m_guarantee.OnPageLoaded(*event, IsOfPageItself(*event));
}

HRESULT CUIControllerInstance::OnPopupDismiss(IPopupDismissEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  uint32_t reason = 0;
  TRACE_IF_FAILED(event->GetValue(&reason));
  TraceInfo(L"Window {} dismisses its pop-ups for reason {}", m_window.id, reason);
  m_guarantee.ClosePopup();
  return S_OK;
}

HRESULT CUIControllerInstance::OnBrowserWindowChanged(IBrowserWindowChangedEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  uint32_t setting = 0;
  TRACE_IF_FAILED(event->GetValue(&setting));

  m_timers.Kill(kInstStatePopupReposition);
  const bool found = m_keepChangeGuide.LocateSettingsBubble(KeepChangeState{setting});
  TraceInfo(L"Window {} looked for Chrome's settings bubble of change {}: found {}", m_window.id,
            setting, found);
  if (found) {
    m_timers.Start(kInstStatePopupReposition);
  } else {
    TRACE_IF_FAILED(event->Complete());
  }
  return S_OK;
}

void CUIControllerInstance::ConfirmBlock() {
  // The tab may move on while the dialog is open, and the answer is about this block alone.
  const uint32_t navigationIndex = m_navigation.Index();
  if (m_navigator.AskWhetherToViewAnyway() && m_navigation.Index() == navigationIndex) {
    m_router.ViewAnywayAfterConfirmation();
  }
}

void CUIControllerInstance::CompletePage(const wchar_t* url, IDocumentCompleteEvent& event) {
  ComPtr<IBrowserDocument> document;
  TRACE_IF_FAILED(event.GetDocument(document.Put()));

  if (m_router.RouteDocumentComplete(ViewOf(url), document.Get())) {
    if (IsBadPageWarningDueAgain(event)) m_updater.AllowRepeatedWarning();
    m_requests.PostRatingRequest(url, kRatingStagePageCheck, m_navigation.CompleteViewedAnyway());
  }
  if (document && IsPiiRating(m_window.ShownRating())) m_filler.FillSiteAgeView(*document);
}

// Internet Explorer may complete a window's second page before its navigation, and so close the
// pane that has just warned of it.
bool CUIControllerInstance::IsBadPageWarningDueAgain(IDocumentCompleteEvent& event) {
  return m_navigation.Index() == 2 && m_navigation.WasLoadedAtNavigateComplete() &&
         m_window.Browser() == kBrowserTypeIE && IsOfPageItself(event) &&
         IsPageBadRating(m_window.ShownRating()) && !m_settings.IsPageBadBlockingEnabled() &&
         !m_window.GetBadPageUrl().empty();
}

// What earned the verdict may be an address that the navigation was redirected to.
void CUIControllerInstance::AdoptBlockedUrlWhileLoading() {
  const qk::CScopedLock lock{m_navigation.Lock()};
  const NavigationState state = m_navigation.GetNavigationState();
  if (state < kNavigationBefore || state > kNavigationComplete) return;
  if (const std::wstring url = m_window.GetBlockedUrl(); !url.empty()) {
    m_navigation.SetCurrentUrl(url);
  }
}

}  // namespace vo
