#include "offers/portal/IEPortalFlow.h"

#include "offers/portal/PortalProbes.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "support/Text.h"

namespace vo {
namespace {

bool NeedsNoInstalling(PortalItemState state) noexcept {
  return state == kItemOurs || state == kItemProtected;
}

}  // namespace

HRESULT CIEPortalFlow::OnPageLoaded(IPageLoadedEvent& event, IBrowserWindow& browser) {
  const wchar_t* url = nullptr;
  RETURN_IF_FAILED(event.GetUrl(&url));
  const std::optional<PortalPageType> type = RecognizePortalPage(ViewOf(url));
  if (!type) return S_FALSE;
  if (type == PortalPageType::kPortal) EndSequence();
  m_browserWindow = &browser;
  m_page = {};

  ComPtr<IBrowserDocument> document;
  RETURN_HR_IF(E_INVALIDARG, FAILED(event.GetDocument(document.Put())) || !document);
  m_page = {*type, *document};
  RefreshItemStates(&browser, m_items);
  m_page.AttachHandlers(m_buttonSink);
  if (type == PortalPageType::kPortal) {
    UpdatePortalPage();
  } else {
    OnFinishPageLoaded();
  }
  return S_OK;
}

HRESULT CIEPortalFlow::OnBeforeNavigate(std::wstring_view url) {
  if (!m_sequenceActive || !IsSearchSiteUrl(url)) return S_FALSE;
  RefreshItemStates(m_browserWindow.Get(), m_items);
  return EnableAll();
}

HRESULT CIEPortalFlow::OnPortalElementEvent(IBrowserElementEvent* event) {
  RETURN_HR_IF(E_INVALIDARG, !event);
  const std::optional<PortalCommand> command = m_page.CommandOf(*event);
  if (command) RunPortalCommand(*command);
  return S_OK;
}

void CIEPortalFlow::Uninitialize() noexcept {
  EndSequence();
  m_page = {};
  m_requests = {};
  m_browserWindow.Reset();
}

void CIEPortalFlow::UpdatePortalPage() {
  if (!m_page.CallPageFunction(L"secToolbarInstallSuccess")) return;
  RefreshItemStates(m_browserWindow.Get(), m_items);
  const PageUpdate update =
      PlanPageUpdate({.items = m_items,
                      .returned = PortalReturnOf(LocationUrlOf(*m_browserWindow)),
                      .defaultsProtected = m_installer.AreDefaultsProtected(),
                      .sequenceActive = m_sequenceActive});
  m_sequenceActive = update.sequenceActive;
  if (!m_sequenceActive) EndSequence();

  if (update.fillQueryParams) m_page.FillQueryParams();
  for (const wchar_t* script : update.scripts) m_page.CallPageFunction(script);
  if (update.sequenceActive) m_pings.SendPortalPing(kPingEnableAllShown);
}

void CIEPortalFlow::OnFinishPageLoaded() {
  m_sequenceActive = true;
  const PerDefault finished = FinishedDefaultsOf(LocationUrlOf(*m_browserWindow));
  if (finished.homePage) {
    m_items.homePage = kItemReturned;
  } else if (finished.search) {
    m_items.search = kItemReturned;
  }
}

void CIEPortalFlow::RunPortalCommand(PortalCommand command) {
  switch (command) {
    case kPortalEnableSafeSearchNext:
      m_installer.InstallSearchProvider(m_browserWindow.Get());
      break;
    case kPortalEnableHomePageOk: m_installer.InstallHomePage(m_browserWindow.Get()); break;
    case kPortalKeyvaneInstall: CProductRequests::OpenKeyvane(); break;
    case kPortalHomePageOptions:
      m_requests.FireGlobalEvent(BrowserIntegrationEvent::kHomePageOptions);
      break;
    case kPortalSearchOptions: m_installer.OpenSearchOptions(); break;
    case kPortalHomePageInstall: OnHomePageButton(); break;
    case kPortalSearchInstall: OnSearchButton(); break;
    case kPortalAddAllExtensions: OnEnableAllButton(); break;
    case kPortalOk: OnFinishButton(/*confirmed=*/true); break;
    case kPortalCancel: OnFinishButton(/*confirmed=*/false); break;
    case kPortalKeyvaneFinish: m_pings.SendPortalPing(kPingKeyvaneFinished); break;
  }
}

void CIEPortalFlow::OnHomePageButton() {
  ProbeHomePageState(m_browserWindow.Get(), m_items);
  if (NeedsNoInstalling(m_items.homePage)) {
    UpdatePortalPage();
  } else {
    m_installer.InstallHomePageChecked(m_browserWindow.Get(), InstallOrigin::kOwnButton);
  }
}

void CIEPortalFlow::OnSearchButton() {
  ProbeSearchProviderState(m_browserWindow.Get(), m_items);
  if (NeedsNoInstalling(m_items.search)) {
    UpdatePortalPage();
  } else {
    m_installer.InstallSearchProviderChecked(m_browserWindow.Get(), InstallOrigin::kOwnButton);
  }
}

void CIEPortalFlow::OnEnableAllButton() {
  m_pings.SendPortalPing(kPingEnableAllPressed);
  if (!m_sequenceActive) return;
  RefreshItemStates(m_browserWindow.Get(), m_items);
  m_requested = {.homePage = m_items.homePage == kItemNotSet,
                 .search = m_items.search == kItemNotSet};
  EnableAll();
}

void CIEPortalFlow::OnFinishButton(bool confirmed) {
  if (!m_sequenceActive) return;
  const PerDefault finished = FinishedDefaultsOf(LocationUrlOf(*m_browserWindow));
  if (finished.homePage) {
    m_items.homePage = kItemDone;
    GoOnAfterHomePage();
    m_pings.SendPortalPing(confirmed ? kPingHomePageConfirmed : kPingHomePageCancelled);
  }
  if (finished.search) {
    m_items.search = kItemDone;
    if (m_items.keyvane == kItemNotSet) CProductRequests::OpenKeyvane();
    m_pings.SendPortalPing(confirmed ? kPingSearchConfirmed : kPingSearchCancelled);
  }
}

// One step, by item states that the caller has just refreshed.
HRESULT CIEPortalFlow::EnableAll() {
  switch (NextSequenceStep(m_items, m_requested)) {
    case SequenceStep::kNothing: break;
    case SequenceStep::kInstallHomePage: InstallHomePageInSequence(); break;
    case SequenceStep::kShowHomePageSuccess:
      RETURN_IF_FAILED(m_browserWindow->Stop());
      return Navigate(HomePageSuccessUrl());
    case SequenceStep::kInstallSearch: InstallSearchInSequence(); break;
    case SequenceStep::kOpenKeyvane:
      RETURN_IF_FAILED(
          m_requests.FireGlobalEvent(BrowserIntegrationEvent::kSequenceReachedKeyvane));
      return CProductRequests::OpenKeyvane();
    case SequenceStep::kUpdatePage: UpdatePortalPage(); break;
  }
  return S_OK;
}

void CIEPortalFlow::GoOnAfterHomePage() {
  if (m_items.search == kItemNotSet) {
    InstallSearchInSequence();
  } else if (m_items.keyvane == kItemNotSet) {
    m_page.CallPageFunction(L"showKeyvanePopup");
    CProductRequests::OpenKeyvane();
  } else {
    Navigate(SequenceEndUrl());
  }
}

// One press is good for one change of each default: a user who undoes it later has the last word.
void CIEPortalFlow::InstallHomePageInSequence() noexcept {
  m_requested.homePage = false;
  m_installer.InstallHomePageChecked(m_browserWindow.Get(), InstallOrigin::kSequence);
}

void CIEPortalFlow::InstallSearchInSequence() noexcept {
  m_requested.search = false;
  m_installer.InstallSearchProviderChecked(m_browserWindow.Get(), InstallOrigin::kSequence);
}

void CIEPortalFlow::EndSequence() noexcept {
  m_sequenceActive = false;
  m_requested = {};
}

HRESULT CIEPortalFlow::Navigate(const std::wstring& url) const noexcept {
  RETURN_HR(m_browserWindow->Navigate(url.c_str(), kNavigateSameWindow, /*replace=*/false));
}

}  // namespace vo
