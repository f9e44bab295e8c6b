#include "controller/extension/UIExtensionSrvc.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "controller/extension/Referer.h"
#include "controller/extension/ReportServer.h"
#include "controller/report/ReportSiteDlg.h"
#include "htmlui/popup/PopupWindowImpl.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/HostServices.h"
#include "runtime/product/ProductUrl.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/Bstr.h"
#include "support/Files.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr UIExtClientKind kAllKinds[] = {kUIExtClientKind1, kUIExtClientToolbarEvents,
                                         kUIExtClientKind4, kUIExtClientKind8};

std::wstring RefererHeaderOf(IBrowserWindow& browser) {
  Bstr pageUrl;
  if (FAILED(TRACE_IF_FAILED(browser.GetLocationUrl(pageUrl.Put())))) return {};
  Bstr blockPageBaseUrl;
  TRACE_IF_FAILED(browser.GetBlockPageBaseUrl(blockPageBaseUrl.Put()));
  return BuildRefererHeader(pageUrl.View(), blockPageBaseUrl.View());
}

}  // namespace

template <class Body>
HRESULT CUIExtensionSrvc::Locked(HRESULT onException, Body body) const noexcept {
  const qk::CScopedLock lock{m_lock};
  return Guarded(onException, body);
}

HRESULT CUIExtensionSrvc::CreateInstance(ComPtr<CUIExtensionSrvc>& out, IUIHost* host,
                                         WindowId windowId, CStateMgr* stateMgr) noexcept {
  out.Reset();
  return Guarded(E_OUTOFMEMORY, [&] {
    auto service = MakeObject<CUIExtensionSrvc>();
    const HRESULT result = service->Initialize(host, windowId, stateMgr);
    if (result != S_OK) return ReportFailure(result);
    out = std::move(service);
    return S_OK;
  });
}

HRESULT CUIExtensionSrvc::Initialize(IUIHost* host, WindowId windowId,
                                     CStateMgr* stateMgr) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !host || windowId == kNoWindowId || !stateMgr);
  const qk::CScopedLock lock{m_lock};
  const HRESULT result = host->RegisterWindowService(windowId, IID_IUIExtensionSrvc, this);
  // Only 0 means registered. A success code else would hand out no service as a success.
  RETURN_HR_IF(FAILED(result) ? result : E_FAIL, result != S_OK);
  m_host = host;
  m_windowId = windowId;
  m_stateMgr = stateMgr;
  return S_OK;
}

void CUIExtensionSrvc::Uninitialize() noexcept {
  // The host's reference may be the last.
  const ComPtr<CUIExtensionSrvc> keepAlive{this};
  const qk::CScopedLock lock{m_lock};
  m_resources.Unload();
  std::ignore = std::exchange(m_clients, {});
  m_stateMgr.Reset();
  m_browserWindow.Reset();
  if (const ComPtr<IUIHost> host = std::move(m_host)) {
    TRACE_IF_FAILED(host->RevokeWindowService(m_windowId, IID_IUIExtensionSrvc, this));
  }
}

// Uninitialize may let the host go on another thread; the lock is held for the copy only.
ComPtr<IUIHost> CUIExtensionSrvc::Host() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_host;
}

HRESULT CUIExtensionSrvc::EnsureBrowserWindow(ComPtr<IBrowserWindow>& browser) noexcept {
  ComPtr<IUIHost> host;
  WindowId windowId = kNoWindowId;
  {
    const qk::CScopedLock lock{m_lock};
    browser = m_browserWindow;
    host = m_host;
    windowId = m_windowId;
  }
  if (browser) return S_OK;

  RETURN_IF_FAILED(RequireWindowService(browser, host.Get(), windowId));
  const qk::CScopedLock lock{m_lock};
  // Uninitialize may have run while the host was asked; the service then keeps nothing of the
  // window.
  if (m_host && !m_browserWindow) m_browserWindow = browser;
  return S_OK;
}

std::vector<ComPtr<IToolbarEventTarget>> CUIExtensionSrvc::GetToolbarEventClients() {
  const qk::CScopedLock lock{m_lock};
  if (!m_clientsNotified) {
    // All are gathered first, so that running out of memory leaves every client to be told later.
    std::vector<ComPtr<IUIExtensionClient>> told;
    for (const UIExtClientKind kind : kAllKinds) {
      std::ranges::move(m_clients.CallbacksOfKind(kind), std::back_inserter(told));
    }
    // Marked before they are told: a client that runs a message loop in its call may see the next
    // toolbar event meanwhile, and is told only once.
    m_clientsNotified = true;
    for (const auto& client : told) client->OnFirstToolbarEvent();
  }

  std::vector<ComPtr<IToolbarEventTarget>> targets;
  for (const auto& client : m_clients.CallbacksOfKind(kUIExtClientToolbarEvents)) {
    if (auto target = Query<IToolbarEventTarget>(client)) targets.push_back(std::move(target));
  }
  return targets;
}

HRESULT CUIExtensionSrvc::GetBlockPageModule(RatingState page,
                                             BlockPageModule& out) const noexcept {
  return Locked(E_OUTOFMEMORY, [&] { return m_clients.GetBlockPageModule(page, out); });
}

HRESULT CUIExtensionSrvc::RegisterClient(HMODULE module, IUIExtensionClient* client, uint32_t kinds,
                                         UIExtClientId* clientId) noexcept {
  RETURN_HR_IF(E_POINTER, !clientId);
  return Locked(E_FAIL, [&] { return m_clients.RegisterClient(module, client, kinds, *clientId); });
}

HRESULT CUIExtensionSrvc::UnregisterClient(UIExtClientId clientId) noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_clients.UnregisterClient(clientId);
}

HRESULT CUIExtensionSrvc::SetItem(UIExtClientId clientId, uint32_t itemId, const wchar_t* text,
                                  uint8_t flag, uint32_t value) noexcept {
  return Locked(E_OUTOFMEMORY,
                [&] { return m_clients.SetItem(clientId, itemId, text, flag, value); });
}

HRESULT CUIExtensionSrvc::RemoveItem(UIExtClientId clientId, uint32_t itemId) noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_clients.RemoveItem(clientId, itemId);
}

HRESULT CUIExtensionSrvc::SetClientValue(UIExtClientId clientId, uint32_t value) noexcept {
  return Locked(E_OUTOFMEMORY, [&] {
    m_clients.SetClientValue(clientId, value);
    return S_OK;
  });
}

HRESULT CUIExtensionSrvc::SetToolbarStatus(UIExtClientId clientId, RatingState state,
                                           ToolbarStatusKind kind, const wchar_t* text,
                                           const wchar_t* paneUrl,
                                           const wchar_t* helpTopic) noexcept {
  return Locked(E_OUTOFMEMORY, [&] {
    RETURN_HR_IF(E_FAIL, !m_stateMgr);
    RETURN_HR_IF(E_INVALIDARG, !m_clients.IsRegistered(clientId));
    return m_stateMgr->UpdateState(state, kind, text, paneUrl, helpTopic);
  });
}

HRESULT CUIExtensionSrvc::SetBlockPageModule(UIExtClientId clientId, RatingState page,
                                             const wchar_t* path) noexcept {
  return Locked(E_OUTOFMEMORY, [&] { return m_clients.SetBlockPageModule(clientId, page, path); });
}

HRESULT CUIExtensionSrvc::GetResourceInstance(bool localized, HMODULE* module) noexcept {
  RETURN_HR_IF(E_POINTER, !module);
  *module = localized ? GetLocalizedResourceModule() : ThisModule();
  return S_OK;
}

HRESULT CUIExtensionSrvc::GetResourceModule(bool standard, HMODULE* module) noexcept {
  RETURN_HR_IF(E_POINTER, !module);
  *module = Guarded(HMODULE{}, [&] { return m_resources.GetResourceModule(standard); });
  RETURN_HR_IF(E_FAIL, !*module);
  return S_OK;
}

HRESULT CUIExtensionSrvc::CreatePopupWindow(IPopupWindow** window) noexcept {
  RETURN_HR_IF(E_POINTER, !window);
  *window = nullptr;
  RETURN_HR(CPopupWindowImpl::CreateInstance(window, Host().Get()));
}

HRESULT CUIExtensionSrvc::SendEventWithPairs(uint32_t eventId, uint32_t detail,
                                             INameValueEnumerator* pairs, bool flag) noexcept {
  uint32_t count = 0;
  RETURN_HR_IF(E_INVALIDARG, !pairs || FAILED(pairs->GetCount(&count)) || count == 0);
  return Guarded(E_OUTOFMEMORY, [&] {
    PingPairs collected;
    for (uint32_t index = 0; index < count; ++index) {
      Bstr name;
      Bstr value;
      TRACE_IF_FAILED(pairs->GetPair(index, name.Put(), value.Put()));
      AddPingPair(collected, name.Get(), value.Get());
    }
    RETURN_HR(m_pingSender.SendPingPairs(PingId{eventId}, detail, {.first = flag, .second = false},
                                         collected));
  });
}

HRESULT CUIExtensionSrvc::SendEvent(uint32_t eventId, uint32_t detail, bool flag) noexcept {
  RETURN_HR(m_pingSender.SendPing(PingId{eventId}, detail, {.first = flag, .second = false}));
}

HRESULT CUIExtensionSrvc::OpenSiteReport(const wchar_t* site, bool newWindow,
                                         bool noReferer) noexcept {
  RETURN_HR_IF(E_FAIL, ViewOf(site).empty());
  ComPtr<IBrowserWindow> browser;
  RETURN_IF_FAILED(EnsureBrowserWindow(browser));
  Bstr url;
  RETURN_HR_IF(E_FAIL, FAILED(BuildSiteReportUrl(site, url.Put())));

  return Guarded(E_OUTOFMEMORY, [&] {
    const std::wstring headers = noReferer ? L"" : RefererHeaderOf(*browser);
    RETURN_HR(browser->NavigateEx(url.Get(), newWindow ? kNavigateNewWindow : kNavigateSameWindow,
                                  nullptr, nullptr, headers.empty() ? nullptr : headers.c_str()));
  });
}

HRESULT CUIExtensionSrvc::ShowReportSiteDialog(const wchar_t* url,
                                               RatingState reportType) noexcept {
  RETURN_HR_IF(E_INVALIDARG, ViewOf(url).empty());
  ComPtr<IBrowserWindow> browser;
  RETURN_IF_FAILED(EnsureBrowserWindow(browser));

  return Guarded(E_OUTOFMEMORY, [&] {
    // Without both no dialog runs, and the caller must not take that for a success.
    const CSharedResourceScope resources = UseSharedResources();
    RETURN_HR_IF(E_FAIL, !resources.HasBoth());
    const ComPtr<IUIHost> host = Host();
    RETURN_HR_IF(E_INVALIDARG, !host);

    const auto dialog = MakeObject<CReportSiteDlg>(host.Get());
    dialog->SetUrl(url, reportType);
    return dialog->RunModal(TopWindowOf(browser.Get()), OwnerWindowOf(browser.Get()));
  });
}

HRESULT CUIExtensionSrvc::BuildSiteReportUrl(const wchar_t* site, BSTR* url) noexcept {
  RETURN_HR_IF(E_INVALIDARG, ViewOf(site).empty());
  return Guarded(E_OUTOFMEMORY, [&] {
    std::wstring server;
    RETURN_IF_FAILED(GetReportServerUrl(Host().Get(), server));
    RETURN_HR_IF(E_FAIL, server.empty());
    std::wstring report;
    // The report is about the site, and the server has no business with the user's password.
    RETURN_IF_FAILED(BuildProductUrl(WithoutCredentials(site), server, report));
    RETURN_HR(CopyToBstr(report, url));
  });
}

}  // namespace vo
