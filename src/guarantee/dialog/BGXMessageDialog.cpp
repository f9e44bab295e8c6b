#include "guarantee/dialog/BGXMessageDialog.h"

#include "guarantee/state/Configuration.h"
#include "guarantee/state/StoredValues.h"
#include "runtime/channels/ProfileServer.h"
#include "support/Text.h"

namespace vo {
namespace {

const wchar_t* ContentStateOf(BGXDialogType type) noexcept {
  switch (type) {
    case kBGXDialogLogin: return L"login";
    case kBGXDialogDisable: return L"disable";
    case kBGXDialogDisableSuccess: return L"disableSuccess";
    case kBGXDialogPurchaseDetected: return L"PurchaseDetected";
    default: return nullptr;
  }
}

bool IsClaimLinkClick(const ElementEvent& event) noexcept {
  return event.code == kHyperlinkClick && (EqualsNoCase(event.sourceId, L"futureClaimURL") ||
                                           EqualsNoCase(event.sourceId, L"ClaimURL"));
}

}  // namespace

HRESULT CBGXMessageDialog::OnDocumentComplete() {
  RETURN_IF_FAILED(CModalDialogDocument::OnDocumentComplete());
  m_result = kBGXDialogResultNone;
  const CElement root = FindElement("PopupAlert");
  RETURN_IF_FAILED(root.LookupResult());
  const wchar_t* state = ContentStateOf(m_dialogType);
  return state ? root.Find("BGX_ContentArea").SetAttribute("state", state) : S_OK;
}

HRESULT CBGXMessageDialog::OnElementEvent(const ElementEvent& event, bool& handled) {
  handled = false;
  // A click arrives in both phases; acting in each would turn the feature off, and ping, twice.
  if (event.sinking) return S_OK;
  if (IsClaimLinkClick(event)) {
    RETURN_IF_FAILED(OpenConfiguredLink(*m_browserWindow, kClaimFilingLink));
    EndDialog();
  }

  const std::wstring action = event.source.Attribute("action");
  if (action.empty()) {
    TraceInfo(L"The dialog's element has no action");
    return S_OK;
  }
  RETURN_IF_FAILED(RunAction(action, handled));
  return handled ? S_OK : CModalDialogDocument::OnElementEvent(event, handled);
}

HRESULT CBGXMessageDialog::RunAction(std::wstring_view action, bool& handled) noexcept {
  if (EqualsNoCase(action, L"skip_bgx_login")) {
    RETURN_IF_FAILED(SetFeatureState(kBGXFeatureEnabled, {}));
    m_result = kBGXDialogResultSkipped;
    EndDialog();
    handled = true;
  } else if (EqualsNoCase(action, L"do_bgx_login")) {
    RETURN_IF_FAILED(SignInFromDialog());
    handled = true;
  } else if (EqualsNoCase(action, L"disableBGX")) {
    RETURN_IF_FAILED(SetFeatureState(kBGXFeatureUndecided, {}));
    m_bgxHelper.SendStat(kPingDisableConfirmed);
    EndDialog();
  } else if (EqualsNoCase(action, L"cancelDisable")) {
    m_bgxHelper.SendStat(kPingDisableCancelled);
    EndDialog();
  } else if (EqualsNoCase(action, L"close")) {
    EndDialog();
  }
  return S_OK;
}

HRESULT CBGXMessageDialog::SignInFromDialog() noexcept {
  if (const ProductAccount account = GetSignedInAccount(); account.signedIn) {
    RETURN_IF_FAILED(SetFeatureState(kBGXFeatureEnabled, account));
    m_result = kBGXDialogResultEnabledWithAccount;
  } else {
    RETURN_IF_FAILED(StartSignIn());
    m_stateMgr->BeginSignIn();
  }
  EndDialog();
  return S_OK;
}

}  // namespace vo
