// The instance's life cycle and its states. Its event handlers are in UIControllerEvents.cpp.

#include "controller/UIControllerInstance.h"

#include "browsers/settings/BrowserSettingsHelper.h"
#include "runtime/channels/ProtectionForceLoad.h"
#include "runtime/resources/LocalizedResources.h"
#include "search/webdata/WDPClient.h"

namespace vo {
namespace {

// As much of the page's address as the toolbar is told.
constexpr size_t kLongestToolbarUrl = 2084;

}  // namespace

HRESULT CUIControllerInstance::Initialize(WindowId windowId, IUIHost* host) noexcept {
  RETURN_HR_IF(E_FAIL, !host);
  return Run([&] { return SetUp(windowId, host); });
}

void CUIControllerInstance::Uninitialize() noexcept {
  Run([&] {
    m_rundown.Begin();
    return S_OK;
  });
}

HRESULT CUIControllerInstance::OnStateChanged(StateId id, StateData data) noexcept {
  return Run([&] { return Dispatch(id, data); });
}

void CUIControllerInstance::OnSettingsChanged(IQkSettingsNotification*) noexcept {
  Run([&] {
    const qk::CScopedLock lock{m_navigation.Lock()};
    if (!m_uninstallWatch.HasUninstallBegun()) return S_FALSE;
    m_timers.Start(kInstStateRecheck);
    m_uninstallWatch.Acknowledge();
    return S_OK;
  });
}

HRESULT CUIControllerInstance::OnElementEvent(IBrowserElementEvent* event) noexcept {
  return Run([&] { return m_portalFlow.OnPortalElementEvent(event); });
}

void* CUIControllerInstance::FindInterface(const GUID& iid) noexcept {
  return CExtendedObject::FindInterface(iid == IID_IUIControllerInstance ? IID_IUIExtensionClient
                                                                         : iid);
}

HRESULT CUIControllerInstance::SetUp(WindowId windowId, IUIHost* host) {
  m_window.id = windowId;
  m_window.host = host;
  if (const HRESULT lookup = GetBrowserWindow(m_window.browser, host, windowId);
      !m_window.browser) {
    return ReportFailure(lookup == S_OK ? E_FAIL : lookup);
  }
  if (HasMachineJustStarted()) TRACE_IF_FAILED(StartForceLoadOnce(m_worker));
  if (m_window.Browser() == kBrowserTypeIE) ConnectEventSender();

  REPORT_AND_RETURN_IF_FAILED(m_navigator.EnsureBlockPageBaseUrl());
  if (const HRESULT result = CreateToolbar(); result != S_OK) RETURN_HR(result);
  REPORT_AND_RETURN_IF_FAILED(RequireWindowService(m_window.siteInfo, host, windowId));
  if (const HRESULT result = m_notices.CheckHostStatus(); result != S_OK) {
    return ReportFailure(result);
  }
  REPORT_AND_RETURN_IF_FAILED(RequireWindowService(m_window.extension, host, windowId));
  TRACE_IF_FAILED(CWDPClient::CreateInstance(windowId, m_pageDataResponder, host));

  // States first, or a page that arrives in between would go unrated. Without them the window
  // fails: none of its pages could be rated, and a fraud would load.
  if (const HRESULT result = Subscribe(windowId, host); result != S_OK)
    return ReportFailure(result);
  if (const HRESULT result = SubscriberInitialize(); result != S_OK) return ReportFailure(result);
  if (m_window.Browser() == kBrowserTypeFirefox) m_uninstallWatch.Start(this);
  m_offers.Start();

  // A search box that fails keeps nothing else from being made, but the window still fails.
  const HRESULT searchBoxResult = m_searchBox.Start(m_settings.DecideSearchBox());
  if (searchBoxResult != S_FALSE) RegisterWithExtensionService(m_searchBoxClientId);
  RETURN_HR_IF(E_FAIL, FAILED(CToolbarSettingsUICtrlImpl::CreateInstance(m_toolbarSettings,
                                                                         windowId, host)));

  m_guarantee.Initialize();
  if (m_settings.ReadSafeBrowseSwitch()) RegisterWithExtensionService(m_safeBrowseClientId);
  return FAILED(searchBoxResult) ? searchBoxResult : S_OK;
}

HRESULT CUIControllerInstance::CreateToolbar() {
  // Held before it is initialized: one that fails half-way has registered itself with the host.
  m_window.toolbar = MakeObject<CUIControllerImpl>();
  return m_window.toolbar->Initialize(this, m_window.id, m_window.host.Get());
}

void CUIControllerInstance::ConnectEventSender() noexcept {
  m_eventSender = GetEventSender();
  if (m_eventSender) m_eventSender->Connect(m_window.host.Get(), kBrowserTypeIE);
}

void CUIControllerInstance::RegisterWithExtensionService(UIExtClientId& clientId) noexcept {
  TRACE_IF_FAILED(m_window.extension->RegisterClient(
      GetLocalizedResourceModule(), this, kUIExtClientKind1 | kUIExtClientKind8, &clientId));
}

// Copes with whatever part of SetUp has run.
void CUIControllerInstance::TearDown() noexcept {
  m_worker.Stop();
  Guarded([&] { m_settings.SaveToolbarVisibility(m_toolbarVisible); });
  m_offers.Stop();
  m_eventSender.Reset();
  StopListening();
  m_keepChangeGuide.Close();
  m_portalFlow.Uninitialize();

  m_pageDataResponder.Reset();
  m_searchBox.Stop();
  for (const UIExtClientId clientId : {m_searchBoxClientId, m_safeBrowseClientId}) {
    if (clientId) TRACE_IF_FAILED(m_window.extension->UnregisterClient(clientId));
  }
  if (m_window.toolbar) m_window.toolbar->Uninitialize();
  if (const auto control = std::move(m_toolbarSettings)) control->Uninitialize();
  m_guarantee.Uninitialize();
  m_window = {};
}

void CUIControllerInstance::StopListening() noexcept {
  m_timers.KillAll();
  m_uninstallWatch.Stop();
  Unsubscribe();
  if (m_subscriber) TRACE_IF_FAILED(m_subscriber->Unregister(m_window.host.Get()));
  m_subscriber.Reset();
}

HRESULT CUIControllerInstance::Dispatch(StateId id, StateData data) {
  switch (id) {
    case kInstStateRatingRequest: return AnswerRatingRequest(data);
    case kInstStateRefreshDefaults: m_offers.RecordDefaults(); break;
    case kInstStateOfferPopup: m_offers.ShowDueOffers(*this); break;
    case kInstStateSafeSearchOffer: m_offers.RefreshIEDefaults(); break;
    case kInstStateBrowserFlag: ReadToolbarVisibility(); break;
    case kInstStateBrowserSettingsDate:
      TRACE_IF_FAILED(CBrowserSettingsHelper{}.SetSearchBoxBornDateToday(kBrowserTypeIE, false));
      break;
    case kInstStateBGXOfferPage: return m_guarantee.OfferAutomatically();
    case kInstStateBGXEnable: m_guarantee.RetryEnabling(); break;
    case kInstStatePopupReposition:
      TraceInfo(L"Window {} shows its guide at Chrome's settings bubble", m_window.id);
      TRACE_IF_FAILED(m_keepChangeGuide.ShowChromeKeepChangeDialog());
      break;
    default: RecheckPage(id, data); break;
  }
  return S_OK;
}

HRESULT CUIControllerInstance::AnswerRatingRequest(StateData data) {
  const std::optional<RatingRequest> request = m_requests.Take(data);
  RETURN_HR_IF(E_FAIL, !request);
  return m_updater.UpdateRating(*request);
}

void CUIControllerInstance::RecheckPage(StateId id, StateData navigationIndex) noexcept {
  if (navigationIndex != m_navigation.Index()) {
    TraceInfo(L"Window {} drops state {} of navigation {}: it is in navigation {}", m_window.id, id,
              navigationIndex, m_navigation.Index());
    return;
  }
  m_requests.PostRatingRequest(m_navigation.CurrentUrl().c_str(), kRatingStagePageCheck,
                               m_navigation.IsViewedAnyway());
}

void CUIControllerInstance::ReadToolbarVisibility() noexcept {
  bool visible = true;
  if (SUCCEEDED(TRACE_IF_FAILED(m_window.browser->GetToolbarVisible(&visible)))) {
    m_toolbarVisible = visible;
  }
}

std::wstring CUIControllerInstance::GetCurrentUrl() {
  std::wstring url;
  Run([&] {
    // The blocked address, only while its block lasts: else every later page would be the fraud.
    const std::wstring& page =
        m_block.StandsForBlockedUrl() ? m_block.BlockedUrl() : m_navigation.CurrentUrl();
    url = m_displayUrls.GetDisplayUrl(page.substr(0, kLongestToolbarUrl));
    return S_OK;
  });
  return url;
}

}  // namespace vo
