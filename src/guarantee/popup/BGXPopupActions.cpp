// The buttons and links of the pop-up's pages, and the dialogs that they lead to. An action that
// fails leaves its page open, and what it had stored by then stays.

#include "browsers/portal/PortalLink.h"
#include "guarantee/dialog/PurchaseRecordDialog.h"
#include "guarantee/popup/BGXPopupWindow.h"
#include "guarantee/state/Configuration.h"
#include "guarantee/state/StoredValues.h"
#include "runtime/host/BrowserWindows.h"
#include "sdk/UIExtension.h"
#include "support/Text.h"

namespace vo {
namespace {

struct WebLink {
  std::wstring_view action;
  const wchar_t* link;
};

constexpr WebLink kWebLinks[] = {
    {L"learnMore", kLearnMoreLink},
    {L"SSOfferLearnMore", kLearnMoreLink},
    {L"termsAndConditions", kTermsAndConditionsLink},
    {L"RegisterPurchase", kRegisterPurchaseLink},
    {L"FileClaim", kClaimFilingLink},
    {L"SSOfferEndUserLicense", kSafeSearchLicenseLink},
    {L"SSOfferPrivacyPolicy", kSafeSearchPrivacyPolicyLink},
};

struct OfferAnswer {
  std::wstring_view action;
  HRESULT (CBGXStateMgr::*store)(const OfferValues& offer) const noexcept;
  OfferValues offer;
  BGXPing ping;
};

constexpr OfferAnswer kOfferAnswers[] = {
    {L"remindmelater", &CBGXStateMgr::PostponeOffer, kGuaranteeOfferValues, kPingOfferPostponed},
    {L"nothanks", &CBGXStateMgr::DeclineOffer, kGuaranteeOfferValues, kPingOfferDeclined},
    {L"SSOfferRemindmelater", &CBGXStateMgr::PostponeOffer, kSafeSearchOfferValues,
     kPingSafeSearchPostponed},
    {L"SSOfferDontAskMeAgain", &CBGXStateMgr::DeclineOffer, kSafeSearchOfferValues,
     kPingSafeSearchDeclined},
};

bool IsAboutOrder(BGXDialogType type) noexcept {
  return type == kBGXDialogOrderRegistered || type == kBGXDialogOrderNotRegistered;
}

}  // namespace

HRESULT CBGXPopupWindow::OnButtonClick(std::wstring_view, const CElement& source, bool&) {
  // The page may close, and the browser window stop, while a dialog is up.
  const ComPtr<IPopupClient> keepAlive{this};
  const std::wstring action = source.Attribute("action");
  RETURN_HR_IF(E_FAIL, action.empty());

  if (EqualsNoCase(action, L"AllowBGX")) {
    RETURN_IF_FAILED(TurnFeatureOn());
  } else if (EqualsNoCase(action, L"EnableDSPAndHP")) {
    RETURN_IF_FAILED(AcceptSafeSearch());
  } else if (EqualsNoCase(action, L"close_bgx_eligible")) {
    ClosePage();
  }
  m_openedAutomatically = false;
  return S_OK;
}

HRESULT CBGXPopupWindow::OnHyperlinkClick(std::wstring_view, const CElement& source, bool&) {
  const ComPtr<IPopupClient> keepAlive{this};
  const std::wstring action = source.Attribute("action");
  RETURN_HR_IF(E_FAIL, action.empty());
  RETURN_IF_FAILED(FollowLink(action));
  ClosePage();
  return S_OK;
}

HRESULT CBGXPopupWindow::FollowLink(std::wstring_view action) {
  for (const WebLink& link : kWebLinks) {
    if (EqualsNoCase(action, link.action)) return OpenConfiguredLink(*m_window.browser, link.link);
  }
  for (const OfferAnswer& answer : kOfferAnswers) {
    if (!EqualsNoCase(action, answer.action)) continue;
    RETURN_IF_FAILED(((*m_stateMgr).*answer.store)(answer.offer));
    m_bgxHelper.SendStat(answer.ping);
    return S_OK;
  }
  if (EqualsNoCase(action, L"DisableBGX")) return TurnFeatureOff();
  if (EqualsNoCase(action, L"dontRemindMe")) return ExcludeSite(GetCurrentSiteDomain());
  return S_OK;
}

HRESULT CBGXPopupWindow::TurnFeatureOn() {
  m_bgxHelper.SendStat(kPingOfferAccepted);
  if (const ProductAccount account = GetSignedInAccount(); account.signedIn) {
    RETURN_IF_FAILED(SetFeatureState(kBGXFeatureEnabled, account));
    ClosePage();
  } else {
    ClosePage();
    RETURN_HR_IF(E_FAIL, FAILED(ShowBGXDialog(kBGXDialogLogin)));
    if (!IsFeatureEnabled()) return S_OK;
  }
  return ShowNotification(kBGXNotifyEnableSuccess);
}

// Also fails when the user keeps the feature, so that the tile stays.
HRESULT CBGXPopupWindow::TurnFeatureOff() {
  RETURN_HR_IF(E_FAIL, FAILED(ShowBGXDialog(kBGXDialogDisable)));
  m_bgxHelper.SendStat(kPingDisableAsked);
  BGXFeatureState state = kBGXFeatureEnabled;
  if (FAILED(GetFeatureState(state)) || state != kBGXFeatureUndecided) return E_FAIL;
  RETURN_HR_IF(E_FAIL, FAILED(ShowBGXDialog(kBGXDialogDisableSuccess)));
  return S_OK;
}

HRESULT CBGXPopupWindow::AcceptSafeSearch() {
  std::wstring link;
  RETURN_HR_IF(E_FAIL, FAILED(BuildPortalLinkUrl(link, kBrowserTypeChrome)) || link.empty());
  link += L"&source=bgx";
  RETURN_IF_FAILED(OpenInNewWindow(*m_window.browser, link));
  ClosePage();
  m_bgxHelper.SendStat(kPingSafeSearchAccepted);
  return S_OK;
}

HRESULT CBGXPopupWindow::ShowPurchaseRecordDialog(BGXDialogType type,
                                                  std::wstring_view guaranteeId) {
  ComPtr<IUIExtensionSrvc> service;
  RETURN_IF_FAILED(RequireExtensionService(service));
  RETURN_IF_FAILED(ShowBGXDialog(type, guaranteeId));
  m_bgxHelper.SendStat(kPingPurchaseRecorded);
  return S_OK;
}

HRESULT CBGXPopupWindow::ShowBGXDialog(BGXDialogType type, std::wstring_view guaranteeId) {
  RETURN_HR_IF(E_FAIL, m_uninitialized);
  const ComPtr<IBrowserWindow>& browser = m_window.browser;
  const ComPtr<CBGXMessageDialog> dialog =
      IsAboutOrder(type) ? ComPtr<CBGXMessageDialog>{MakeObject<CPurchaseRecordDialog>(
                               m_stateMgr, browser, type, guaranteeId)}
                         : MakeObject<CBGXMessageDialog>(m_stateMgr, browser, type);

  HWND top = TopWindowOf(browser.Get());
  // A dialog that never ran answers its failure, so that nobody pings what the user never saw.
  RETURN_IF_FAILED(dialog->RunModal(top ? top : OwnerWindowOf(browser.Get()), GetDesktopWindow()));
  if (!m_uninitialized) FollowUpDialog(type, dialog->Result());
  return S_OK;
}

void CBGXPopupWindow::FollowUpDialog(BGXDialogType type, BGXDialogResult result) {
  const bool afterPurchase =
      type == kBGXDialogOrderNotRegistered || type == kBGXDialogPurchaseDetected;
  if (result == kBGXDialogResultSkipped) {
    ClosePage();
    ShowNotification(kBGXNotifyEnableSuccess);
  } else if (result == kBGXDialogResultEnabledWithAccount && afterPurchase) {
    ShowNotification(kBGXNotifyEnableSuccess);
  } else if (result == kBGXDialogResultNone && type == kBGXDialogOrderNotRegistered) {
    TRACE_IF_FAILED(ShowBGXDialog(kBGXDialogPurchaseDetected));
  }
}

}  // namespace vo
