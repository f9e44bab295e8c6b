#include "controller/instance/InstanceGuarantee.h"

#include "browsers/BrowserToolbarHelper.h"
#include "controller/instance/ClientLibraryMessage.h"
#include "guarantee/decision/ExtensionState.h"
#include "guarantee/state/StoredValues.h"
#include "runtime/product/ProductInfo.h"

namespace vo {

void CInstanceGuarantee::Initialize() noexcept {
  bool eligible = false;
  if (FAILED(CBGXHelper::IsOfferEligible(m_window.Browser(), eligible))) {
    m_timers.Start(kInstStateBGXEnable);
  }
  const bool bgxEnabled = eligible && IsBGXGuaranteeAvailable(m_window.host.Get());
  if (bgxEnabled) EnableShoppingGuaranteeControl();
}

void CInstanceGuarantee::RetryEnabling() noexcept {
  bool eligible = false;
  TRACE_IF_FAILED(CBGXHelper::IsOfferEligible(m_window.Browser(), eligible));
  if (!eligible || !IsBGXGuaranteeAvailable(m_window.host.Get())) return;

  EnableShoppingGuaranteeControl();
  UpdateShoppingGuaranteeRating();
  ComPtr<IToolbarDocument> toolbar;
  if (SUCCEEDED(TRACE_IF_FAILED(RequireWindowService(toolbar, m_window.host.Get(), m_window.id)))) {
    TRACE_IF_FAILED(toolbar->Update());
  }
}

// No other call is inside the instance by now.
void CInstanceGuarantee::Uninitialize() noexcept {
  if (m_control) m_control->Uninitialize();
  m_control.Reset();
}

void CInstanceGuarantee::ClosePopup() noexcept {
  if (const ComPtr<CBGXUICtrlImpl> control = Control()) control->ClosePopup();
}

void CInstanceGuarantee::ClearShoppingGuaranteeRating() noexcept {
  if (const ComPtr<CBGXUICtrlImpl> control = Control()) {
    control->SetSiteRating(kBGXSiteNotEligible, /*force=*/false);
  }
}

// A guarantee rating that cannot be read counts as none, and never ends the handling of a page.
void CInstanceGuarantee::UpdateShoppingGuaranteeRating() noexcept {
  const ComPtr<CBGXUICtrlImpl> control = Control();
  if (!control) return;

  uint32_t value = 0;
  const ComPtr<IBGXState> state = Query<IBGXState>(m_window.siteInfo);
  if (FAILED(TRACE_IF_FAILED(state ? state->GetRating(&value) : E_NOINTERFACE))) value = 0;
  const BGXSiteRating rating{value};
  const bool known = rating == kBGXSiteAnywhere || rating == kBGXSiteFull;
  control->SetSiteRating(known ? rating : kBGXSiteNotEligible, /*force=*/false);
}

HRESULT CInstanceGuarantee::OnPageLoaded(IPageLoadedEvent& event, bool isPage) noexcept {
  const ComPtr<CBGXUICtrlImpl> control = Control();
  if (isPage && control && control->EvaluateOffer(/*automatic=*/true) == kBGXEligibleNotification) {
    // The rest of the page's work does not wait on the message.
    TRACE_IF_FAILED(StartClientLibrary(event));
  }
  if (m_window.Browser() == kBrowserTypeChrome) m_timers.Start(kInstStateBGXOfferPage);
  return S_OK;
}

HRESULT CInstanceGuarantee::OfferAutomatically() noexcept {
  const ComPtr<CBGXUICtrlImpl> control = Control();
  RETURN_HR_IF(E_FAIL, !control);
  const BGXOfferDecision decision = control->EvaluateOffer(/*automatic=*/true);
  if (decision == kBGXShowNothing || !IsUserLooking() ||
      !IsBGXGuaranteeAvailable(m_window.host.Get())) {
    TraceInfo(L"Window {} has no guarantee to offer now", m_window.id);
    return S_OK;
  }

  // Nothing comes by itself on a site that is not eligible.
  switch (decision) {
    case kBGXOfferPageEligible:
      control->ShowOfferPage(kBGXPageOffer, /*eligible=*/true, /*automatic=*/true);
      break;
    case kBGXSafeSearchOfferPageEligible:
      control->ShowOfferPage(kBGXPageSafeSearchOffer, /*eligible=*/true, /*automatic=*/true);
      break;
    case kBGXTileAnywhere:
    case kBGXEligibleNotification: control->ShowNotification(kBGXNotifyEligibleSite); break;
    default: break;
  }
  return S_OK;
}

ComPtr<CBGXUICtrlImpl> CInstanceGuarantee::Control() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_control;
}

HRESULT CInstanceGuarantee::EnableShoppingGuaranteeControl() noexcept {
  if (ComPtr<CBGXUICtrlImpl> control = Control(); !control) {
    RETURN_IF_FAILED(CBGXUICtrlImpl::CreateInstance(m_window.id, control, m_window.host.Get()));
    const qk::CScopedLock lock{m_lock};
    m_control = std::move(control);
  }
  const ComPtr<IBGXState> state = Query<IBGXState>(m_window.siteInfo);
  RETURN_HR_IF(E_FAIL, !state);
  RETURN_HR(state->SetAutoOffer(true));
}

// A page that does not take the message is no failure of ours.
HRESULT CInstanceGuarantee::StartClientLibrary(IPageLoadedEvent& event) noexcept {
  Account account;
  RETURN_IF_FAILED(GetStoredAccount(account));
  ComPtr<IBrowserDocument> page;
  TRACE_IF_FAILED(event.GetDocument(page.Put()));
  std::wstring machineId;
  RETURN_IF_FAILED(GetMachineId(machineId));
  SendBGXClientLibraryMessage(m_window, page.Get(), account.email, machineId);
  return S_OK;
}

bool CInstanceGuarantee::IsUserLooking() const noexcept {
  if (!IsBrowserInForeground(m_window.browser.Get())) return false;
  const auto extension = Query<IBrowserExtensionMessage>(m_window.browser);
  bool active = false;
  return extension && SUCCEEDED(TRACE_IF_FAILED(extension->IsTabActive(&active))) && active;
}

}  // namespace vo
