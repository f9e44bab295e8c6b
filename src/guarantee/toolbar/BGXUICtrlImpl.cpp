#include "guarantee/toolbar/BGXUICtrlImpl.h"

#include <array>

#include "guarantee/state/StoredValues.h"
#include "guarantee/toolbar/ButtonTitle.h"
#include "runtime/host/ControlDocuments.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/DataCollections.h"
#include "support/Text.h"

namespace vo {
namespace {

enum ControlStateId : StateId {
  kControlStateClosePopup = 0,
  kControlStateFeatureEnabled = 1,
};

constexpr ControlDocuments kDocuments{L"voBGXToolbar.html", L"voBGXToolbar.html",
                                      L"voBGXToolbar_FF.xul", L"voBGXToolbarChrome.html"};

// Its text is the id of the guarantee for a purchase.
constexpr std::wstring_view kPurchaseMessage = L"GUARANTEE";

// Empty when the message lacks it; a longer text is cut.
std::wstring ReadMessageItem(IQkDataCollection2& message, uint32_t item) {
  std::array<wchar_t, MAX_PATH> text{};
  message.GetString(item, text.data(), text.size());
  return text.data();
}

}  // namespace

HRESULT CBGXUICtrlImpl::CreateInstance(WindowId windowId, ComPtr<CBGXUICtrlImpl>& out,
                                       IUIHost* host) noexcept {
  RETURN_HR_IF(E_INVALIDARG, windowId == 0 || !host);
  ComPtr<CBGXUICtrlImpl> control;
  const HRESULT result = Guarded(E_OUTOFMEMORY, [&] {
    control = MakeObject<CBGXUICtrlImpl>();
    return control->InitBGXUICtrl(windowId, host);
  });
  if (SUCCEEDED(result)) {
    out = std::move(control);
  } else if (control) {
    // A start that failed half-way may already be registered and subscribed.
    control->Uninitialize();
  }
  return result;
}

HRESULT CBGXUICtrlImpl::InitBGXUICtrl(WindowId windowId, IUIHost* host) {
  BGXWindow window;
  window.id = windowId;
  window.host = host;
  RETURN_HR_IF(E_FAIL, FAILED(RequireWindowService(window.toolbar, host, windowId)));
  RETURN_HR_IF(E_FAIL, FAILED(RequireWindowService(window.browser, host, windowId)));

  RETURN_IF_FAILED(CBGXStateMgr::CreateInstance(m_parts.stateMgr, window));
  m_parts.popup = MakeObject<CBGXPopupWindow>(window, m_parts.stateMgr);
  RETURN_IF_FAILED(Subscribe(windowId, host));

  // Without the events, the feature can still be turned on in its dialogs.
  m_parts.eventCallback =
      MakeObject<CBGXGlobalEventCallback>(m_parts.stateMgr, *this, kControlStateFeatureEnabled);
  m_parts.eventCallback->SubscribeGlobalEvents();

  // Last, because the host may call from then on.
  m_parts.toolbar = window.toolbar;
  RETURN_HR_IF(E_FAIL, FAILED(window.toolbar->RegisterControl(kControlShoppingGuarantee, this)));
  return S_OK;
}

void CBGXUICtrlImpl::Uninitialize() noexcept {
  const ComPtr<CBGXUICtrlImpl> keepAlive{this};
  if (!m_rundown.TryEnter()) return;
  m_rundown.Begin();
  if (m_rundown.Leave()) return TearDown();
  // A call of the host's is still inside, maybe in a dialog's loop: nothing that it leads to opens.
  if (const ComPtr<CBGXPopupWindow> popup = CurrentParts().popup) popup->Uninitialize();
}

void CBGXUICtrlImpl::TearDown() noexcept {
  Parts parts;
  {
    const qk::CScopedLock lock{m_lock};
    std::swap(parts, m_parts);
  }
  if (parts.toolbar) TRACE_IF_FAILED(parts.toolbar->UnregisterControl(this));
  if (parts.popup) parts.popup->Uninitialize();
  if (parts.stateMgr) parts.stateMgr->Unsubscribe();
  if (parts.eventCallback) parts.eventCallback->Detach();
  Unsubscribe();
}

CBGXUICtrlImpl::Parts CBGXUICtrlImpl::CurrentParts() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_parts;
}

template <class Action>
HRESULT CBGXUICtrlImpl::WithPopup(const Action& action) noexcept {
  const ComPtr<CBGXPopupWindow> popup = CurrentParts().popup;
  RETURN_HR_IF(E_FAIL, !popup);
  return Guarded(E_OUTOFMEMORY, [&] { return action(*popup); });
}

HRESULT CBGXUICtrlImpl::SetSiteRating(BGXSiteRating rating, bool force) noexcept {
  const ComPtr<CBGXStateMgr> stateMgr = CurrentParts().stateMgr;
  RETURN_HR_IF(E_FAIL, !stateMgr);
  RETURN_IF_FAILED(stateMgr->PostSiteRating(rating, force));
  TRACE_IF_FAILED(Fire(kControlStateClosePopup));
  return S_OK;
}

BGXOfferDecision CBGXUICtrlImpl::EvaluateOffer(bool automatic) noexcept {
  const ComPtr<CBGXStateMgr> stateMgr = CurrentParts().stateMgr;
  if (!stateMgr) return kBGXShowNothing;
  const BGXOfferDecision decision = stateMgr->GetOfferDecision(automatic);
  UpdateButtonTitle();
  return decision;
}

HRESULT CBGXUICtrlImpl::ShowOfferPage(BGXPageKind kind, bool eligible, bool automatic) noexcept {
  return WithPopup(
      [&](CBGXPopupWindow& popup) { return popup.ShowOfferPage(kind, eligible, automatic); });
}

HRESULT CBGXUICtrlImpl::ShowNotification(BGXNotificationKind kind) noexcept {
  return WithPopup([&](CBGXPopupWindow& popup) { return popup.ShowNotification(kind); });
}

void CBGXUICtrlImpl::ClosePopup() noexcept {
  if (const ComPtr<CBGXPopupWindow> popup = CurrentParts().popup) popup->Withdraw();
}

HRESULT CBGXUICtrlImpl::GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule,
                                     HMODULE* ownModule, BSTR* document,
                                     BSTR* secondDocument) noexcept {
  RETURN_HR_IF(E_FAIL, !GetLocalizedResourceModule());
  return GiveControlDocuments(kDocuments, kind, resourceModule, ownModule, document,
                              secondDocument);
}

// Once the control has stopped, the host's calls answer as they would without its parts.
HRESULT CBGXUICtrlImpl::OnDocumentComplete() noexcept {
  HRESULT result = E_FAIL;
  Run([&] {
    m_featureEnabled = IsFeatureEnabled();
    result = UpdateButtonTitle();
  });
  return result;
}

HRESULT CBGXUICtrlImpl::OnElementEvent(ToolbarEventCode code, const wchar_t* elementId,
                                       IToolbarElement*, IOrvBase* data, bool*) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !elementId);
  HRESULT result = code == kToolbarMessage ? E_POINTER : S_OK;
  Run([&] {
    if (code == kToolbarMessage) {
      result = OnExtensionMessage(data);
    } else if (code == kToolbarClick && EqualsNoCase(elementId, kGuaranteeButtonId)) {
      OnButtonClick();
    }
  });
  return result;
}

HRESULT CBGXUICtrlImpl::OnStateChanged(StateId id, StateData) noexcept {
  Run([&] {
    if (id == kControlStateClosePopup) ClosePopup();
    if (id == kControlStateFeatureEnabled) ShowNotification(kBGXNotifyEnableSuccess);
  });
  return S_OK;
}

HRESULT CBGXUICtrlImpl::UpdateButtonTitle() noexcept {
  const Parts parts = CurrentParts();
  bool matches = true;
  RETURN_HR_IF(E_FAIL, !parts.stateMgr || FAILED(AccountMatches(matches)));
  // Not by SetSiteRating, which would close the page that the caller is about to open.
  if (matches) parts.stateMgr->PostRefresh();
  return Guarded(E_FAIL, [&] {
    return SetButtonTitle(*parts.toolbar, {.accountMatches = matches,
                                           .featureEnabled = m_featureEnabled,
                                           .site = parts.stateMgr->GetSiteRating()});
  });
}

void CBGXUICtrlImpl::OnButtonClick() noexcept {
  constexpr bool kAutomatic = false;
  HRESULT shown = E_FAIL;
  switch (const BGXOfferDecision decision = EvaluateOffer(kAutomatic)) {
    case kBGXOfferPageEligible:
    case kBGXOfferPage:
      shown = ShowOfferPage(kBGXPageOffer, decision == kBGXOfferPageEligible, kAutomatic);
      break;
    case kBGXSafeSearchOfferPageEligible:
    case kBGXSafeSearchOfferPage:
      shown = ShowOfferPage(kBGXPageSafeSearchOffer, decision == kBGXSafeSearchOfferPageEligible,
                            kAutomatic);
      break;
    case kBGXTileFull:
    case kBGXTileAnywhere:
    case kBGXTileNotEligible:
      shown = WithPopup([](CBGXPopupWindow& popup) { return popup.ShowTilePopup(); });
      break;
    default: break;
  }
  // A click never leaves an earlier page open, even when it has nothing new to show or an
  // automatic offer that is still open keeps its own page away.
  if (FAILED(shown)) ClosePopup();
}

HRESULT CBGXUICtrlImpl::OnExtensionMessage(IOrvBase* data) noexcept {
  const Parts parts = CurrentParts();
  RETURN_HR_IF(E_POINTER, !data || !parts.stateMgr || !parts.popup);
  const ComPtr<IQkDataCollection2> message = QueryDataCollection2(data);
  RETURN_HR_IF(E_FAIL, !message);
  return Guarded(E_OUTOFMEMORY, [&] {
    const std::wstring name = ReadMessageItem(*message, kToolbarMessageNameItem);
    const std::wstring text = ReadMessageItem(*message, kToolbarMessageTextItem);
    if (name != kPurchaseMessage || text.empty()) return S_OK;

    Account account;
    RETURN_IF_FAILED(GetStoredAccount(account));
    return parts.popup->ShowPurchaseRecordDialog(
        account.IsComplete() ? kBGXDialogOrderRegistered : kBGXDialogOrderNotRegistered, text);
  });
}

}  // namespace vo
