#include "controller/toolbar/UIControllerImpl.h"

#include <utility>

#include "controller/offers/DefaultsState.h"
#include "controller/toolbar/ProtectionSettings.h"
#include "controller/toolbar/ToolbarStrings.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/ControlDocuments.h"
#include "runtime/host/HostServices.h"
#include "runtime/host/ToolbarElements.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/Clock.h"
#include "support/Text.h"

namespace vo {
namespace {

enum PaneRequest : StateId { kClosePane = 0, kOpenPaneTimed = 1 };

constexpr UINT kTimedPaneMs = 10'000;
constexpr wchar_t kDefaultToolbarName[] = L"Talvor Toolbar";

constexpr ControlDocuments kDocuments{.ie = L"VOTOOLBAR.HTML",
                                      .ieSecond = L"VOTOOLBAR_SF.HTML",
                                      .firefox = L"VOTOOLBAR.XUL",
                                      .chrome = L"VOTOOLBARCHROME.HTML"};

// Offers an event to the service's clients in turn, and answers whether one took it. One that none
// takes is the controller's, and so counts as handled too.
template <class Raise>
bool ClientTakes(const ComPtr<CUIExtensionSrvc>& service, BOOL& handled, Raise raise) {
  if (!service) return false;
  handled = FALSE;
  for (const ComPtr<IToolbarEventTarget>& client : service->GetToolbarEventClients()) {
    raise(*client);
    if (handled) return true;
  }
  handled = TRUE;
  return false;
}

}  // namespace

CUIControllerImpl::~CUIControllerImpl() { TearDown(); }

HRESULT CUIControllerImpl::Initialize(IToolbarSite* site, WindowId windowId,
                                      IUIHost* host) noexcept {
  RETURN_HR_IF(E_INVALIDARG, windowId == kNoWindowId || !site);
  RETURN_HR_IF(E_FAIL, !host);
  m_context.site = site;
  m_context.siteOwner = site->Owner();
  m_context.windowId = windowId;
  m_context.host = host;

  return Guarded(E_OUTOFMEMORY, [&] {
    if (!m_context.browser)
      REPORT_AND_RETURN_IF_FAILED(RequireWindowService(m_context.browser, host, windowId));
    if (!m_context.document) RETURN_IF_FAILED(JoinToolbar());
    RETURN_IF_FAILED(CreateServices());
    RETURN_IF_FAILED(m_statusPane.Initialize(host, this));

    const HRESULT created =
        CSearchProviderImpl::CreateInstance(m_context.browser.Get(), m_searchProvider.Put());
    RETURN_HR_IF(E_FAIL, FAILED(created) || !m_searchProvider);

    NameToolbar();
    RETURN_HR(Subscribe(windowId, host));
  });
}

HRESULT CUIControllerImpl::JoinToolbar() {
  ComPtr<IToolbarDocument>& document = m_context.document;
  RETURN_IF_FAILED(RequireWindowService(document, m_context.host.Get(), m_context.windowId));
  REPORT_AND_RETURN_IF_FAILED(document->RegisterControl(kControlSiteRating, this));
  const std::wstring name = LoadResourceString(ToolbarString::kControlName);
  REPORT_AND_RETURN_IF_FAILED(document->SetControlText(this, name.c_str()));
  return S_OK;
}

HRESULT CUIControllerImpl::CreateServices() {
  const qk::CScopedLock lock{m_lock};
  if (m_context.stateMgr) return S_OK;
  IUIHost* host = m_context.host.Get();
  RETURN_IF_FAILED(CStateMgr::CreateInstance(m_context.stateMgr, m_context.document.Get(),
                                             m_context.windowId, host));

  // Without the service there are no pop-ups, but pages are still rated.
  TRACE_IF_FAILED(CUIExtensionSrvc::CreateInstance(m_context.extension, host, m_context.windowId,
                                                   m_context.stateMgr.Get()));
  return S_OK;
}

void CUIControllerImpl::NameToolbar() const {
  const std::wstring name = LoadResourceString(ToolbarString::kToolbarName);
  TRACE_IF_FAILED(
      m_context.document->SetToolbarName(name.empty() ? kDefaultToolbarName : name.c_str()));
}

HRESULT CUIControllerImpl::Uninitialize() noexcept {
  Run([&] { m_rundown.Begin(); });
  return S_OK;
}

void CUIControllerImpl::TearDown() noexcept {
  Unsubscribe();
  m_searchOffer.Uninitialize();
  m_statusPane.Uninitialize();
  m_searchProvider.Reset();

  const ToolbarContext leaving = [&] {
    const qk::CScopedLock lock{m_lock};
    return std::exchange(m_context, {});
  }();
  if (leaving.extension) leaving.extension->Uninitialize();
  if (leaving.stateMgr) leaving.stateMgr->Shutdown();
  if (leaving.document) TRACE_IF_FAILED(leaving.document->UnregisterControl(this));
  // As constructed: it may be initialized again.
  m_rundown.Reset();
}

ToolbarContext CUIControllerImpl::Context() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_context;
}

ComPtr<CStateMgr> CUIControllerImpl::StateMgr() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_context.stateMgr;
}

ComPtr<CUIExtensionSrvc> CUIControllerImpl::GetExtensionService() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_context.extension;
}

BrowserType CUIControllerImpl::GetBrowserType() noexcept {
  BrowserType type = m_browserType;
  if (type != kBrowserTypeUnknown) return type;

  ComPtr<IHostEnvironment> environment;
  if (FAILED(TRACE_IF_FAILED(RequireService(environment, Context().host.Get()))) ||
      FAILED(TRACE_IF_FAILED(environment->GetBrowserType(&type)))) {
    return kBrowserTypeUnknown;
  }
  return m_browserType = type;
}

HRESULT CUIControllerImpl::SetState(RatingState state, const RatingDetails& details) noexcept {
  const ComPtr<CStateMgr> stateMgr = StateMgr();
  RETURN_HR_IF(E_FAIL, !stateMgr);
  RETURN_IF_FAILED(stateMgr->PostState({state, details}));
  CloseStatusPane();
  return S_OK;
}

void CUIControllerImpl::CloseStatusPane() noexcept { TRACE_IF_FAILED(Fire(kClosePane)); }

HRESULT CUIControllerImpl::GetCurrentState(RatingState& state) const noexcept {
  StateRecord record;
  RETURN_IF_FAILED(GetStateInfo(record));
  state = record.state;
  return S_OK;
}

HRESULT CUIControllerImpl::GetStateInfo(StateRecord& record) const noexcept {
  const ComPtr<CStateMgr> stateMgr = StateMgr();
  RETURN_HR_IF(E_FAIL, !stateMgr);
  record = stateMgr->GetStateInfo();
  return S_OK;
}

HRESULT CUIControllerImpl::ShowStatusPaneTimed() noexcept {
  const ToolbarContext context = Context();
  RETURN_HR_IF(E_FAIL, !context.document || !IsWindowVisible(OwnerWindowOf(context.browser.Get())));
  // Opened in the callback: the close that SetState has just posted would shut it if opened now.
  RETURN_HR(Fire(kOpenPaneTimed));
}

HRESULT CUIControllerImpl::ShowStatusPane(IToolbarElement* anchor, UINT autoCloseMs) {
  return m_statusPane.ShowStatusPane(Context(), GetBrowserType(), anchor, autoCloseMs);
}

HRESULT CUIControllerImpl::OnStateChanged(StateId id, StateData) noexcept {
  Run([&] {
    if (id == kClosePane) {
      m_statusPane.Close();
    } else if (id == kOpenPaneTimed) {
      const auto anchor = FindToolbarElement(Context().document.Get(), kStatusBarElement);
      if (!anchor) TraceInfo(L"The pane opens without its anchor {}", kStatusBarElement);
      Guarded([&] { ShowStatusPane(anchor.Get(), kTimedPaneMs); });
    }
  });
  return S_OK;
}

HRESULT CUIControllerImpl::OpenSiteReport(const wchar_t* url, bool newWindow) noexcept {
  return Commands().OpenSiteReport(url, newWindow);
}

HRESULT CUIControllerImpl::ShowSearchOffer(bool inflateAnchor, IUIExtensionClient* instance,
                                           OfferFlags offers) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    return m_searchOffer.ShowSearchOffer(Context(), inflateAnchor, instance, offers);
  });
}

HRESULT CUIControllerImpl::RefreshDefaultsState() noexcept {
  const ComPtr<IBrowserWindow> browser = Context().browser;
  RETURN_HR_IF(E_FAIL, !browser || !m_searchProvider);
  return Guarded(E_OUTOFMEMORY, [&] {
    DefaultsState state;
    RETURN_IF_FAILED(ReadDefaultsState(*browser, *m_searchProvider, state));
    return WriteDefaultsState(GetBrowserType(), state);
  });
}

AlertResult CUIControllerImpl::ShowResourceAlert(const ResourceAlert& alert) noexcept {
  return Guarded(AlertResult::kNotSetUp,
                 [&] { return vo::ShowResourceAlert(Context().browser.Get(), alert); });
}

void CUIControllerImpl::ShowMessageAlert(UINT messageId) noexcept {
  Guarded([&] { Commands().ShowMessageAlert(messageId); });
}

HRESULT CUIControllerImpl::GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule,
                                        HMODULE* ownModule, BSTR* document,
                                        BSTR* secondDocument) noexcept {
  // Every browser gets a rating button; one that is unknown gets Firefox's.
  if (kind != kToolbarKindIE && kind != kToolbarKindChrome) kind = kToolbarKindFirefox;
  return GiveControlDocuments(kDocuments, kind, resourceModule, ownModule, document,
                              secondDocument);
}

HRESULT CUIControllerImpl::OnDocumentComplete() noexcept {
  return Run([&] {
    if (const ComPtr<CStateMgr> stateMgr = StateMgr()) {
      const StateRecord latest = stateMgr->GetLatestState();
      SetState(latest.state, latest.details);
    }
    return Guarded(E_OUTOFMEMORY, [&] {
      const std::wstring tooltip = LoadResourceString(ToolbarString::kHideToolbarTooltip);
      const auto button = FindToolbarElement(Context().document.Get(), L"voHideToolbarButton");
      if (button && !tooltip.empty())
        TRACE_IF_FAILED(button->SetAttribute(L"title", tooltip.c_str()));
      return S_OK;
    });
  });
}

HRESULT CUIControllerImpl::OnElementEvent(ToolbarEventCode code, const wchar_t* elementId,
                                          IToolbarElement* element, IOrvBase*, bool*) noexcept {
  if (code != kToolbarClick || !elementId) return S_OK;
  const bool onStatusButton =
      EqualsNoCase(elementId, kStatusBarElement) || EqualsNoCase(elementId, kBrowserActionElement);

  Run([&] {
    Guarded([&] {
      if (onStatusButton && m_statusPane.IsVisible()) {
        m_clicks.Forget();
      } else if (m_clicks.Accept(onStatusButton ? kStatusBarElement : elementId,
                                 UptimeMilliseconds())) {
        if (onStatusButton) ShowStatusPane(element, 0);
        return;
      }
      TraceInfo(L"Ignored a click on {}", elementId);
    });
  });
  return S_OK;
}

HRESULT CUIControllerImpl::OnDocumentRelease(bool closing) noexcept {
  TraceInfo(L"The toolbar document is released; closing: {}", closing);
  return S_OK;
}

void CUIControllerImpl::OnClick(const wchar_t* elementId, BOOL* handled) noexcept {
  if (!elementId || !handled) return;
  // The window may be closed while a command's dialog is open.
  Run([&] {
    Guarded([&] {
      const auto raise = [&](IToolbarEventSink& client) { client.OnClick(elementId, handled); };
      if (!ClientTakes(GetExtensionService(), *handled, raise)) Commands().OnLink(elementId);
    });
  });
}

void CUIControllerImpl::OnElementNotify(const wchar_t* elementId, BOOL* handled) noexcept {
  if (!elementId || !handled) return;
  const auto raise = [&](IToolbarEventSink& client) { client.OnElementNotify(elementId, handled); };
  Run([&] { Guarded([&] { ClientTakes(GetExtensionService(), *handled, raise); }); });
}

void CUIControllerImpl::OnChange(const wchar_t* elementId, uint32_t value, BOOL* handled) noexcept {
  if (!elementId || !handled) return;
  const auto raise = [&](IToolbarEventSink& client) { client.OnChange(elementId, value, handled); };
  Run([&] {
    Guarded([&] {
      if (ClientTakes(GetExtensionService(), *handled, raise)) return;
      if (!EqualsNoCase(elementId, L"cbSubmission")) return;
      Commands().SetSubmissionMode(value != 0);
      *handled = TRUE;
    });
  });
}

void CUIControllerImpl::OnCommand(uint32_t code, BOOL* handled) noexcept {
  if (!handled) return;
  const auto raise = [&](IToolbarEventSink& client) { client.OnCommand(code, handled); };
  Run([&] { Guarded([&] { ClientTakes(GetExtensionService(), *handled, raise); }); });
}

void CUIControllerImpl::OnElementBroadcast(const wchar_t* elementId, uintptr_t argument) noexcept {
  BOOL neverHandled = FALSE;
  const auto raise = [&](IToolbarEventSink& client) {
    client.OnElementBroadcast(elementId, argument);
  };
  Run([&] { Guarded([&] { ClientTakes(GetExtensionService(), neverHandled, raise); }); });
}

// Also when taking the controller apart closes the pane: the button gets its tooltip back.
void CUIControllerImpl::OnPaneClosed() noexcept { m_statusPane.OnPaneClosed(); }

bool CUIControllerImpl::OnPaneButton(std::wstring_view elementId, RatingState state) {
  return Run([&] { return Commands().OnPaneButton(elementId, state); });
}

bool CUIControllerImpl::ShouldShowSettingsItems() noexcept { return vo::ShouldShowSettingsItems(); }

}  // namespace vo
