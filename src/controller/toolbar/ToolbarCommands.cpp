#include "controller/toolbar/ToolbarCommands.h"

#include "controller/statuspane/HelpTopics.h"
#include "controller/toolbar/ProtectionSettings.h"
#include "controller/toolbar/ResourceAlert.h"
#include "controller/toolbar/ToolbarStrings.h"
#include "controller/toolbar/Troubleshooting.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/HostServices.h"
#include "runtime/product/ProductInfo.h"
#include "support/Text.h"

namespace vo {

void CToolbarCommands::OnLink(std::wstring_view elementId) const {
  if (!m_context.stateMgr) {
    TraceError(L"Window {} has no rating for {} to act on", m_context.windowId, elementId);
    return;
  }
  const RatingState state = m_context.stateMgr->GetStateInfo().state;

  if (EqualsNoCase(elementId, L"lnkHelp")) {
    OpenHelpTopic(m_context.stateMgr->GetHelpTopic(), m_context.browser.Get());
  } else if (EqualsNoCase(elementId, L"lnkPrivacy")) {
    OpenHelpTopic(L"privacy_policy", m_context.browser.Get());
  } else if (EqualsNoCase(elementId, L"lnkTurnWPOn") && state == kRatingProtectionOff) {
    TurnOnWebProtection();
  } else if (EqualsNoCase(elementId, L"lnkTroubleshoot") && state == kRatingEngineError) {
    ReportEngineError(m_context.host.Get(), m_context.windowId);
  }
}

bool CToolbarCommands::OnPaneButton(std::wstring_view elementId, RatingState state) const {
  if (EqualsNoCase(elementId, L"ErrorButton")) {
    if (state == kRatingProtectionOff) return TurnOnWebProtection();
    if (state != kRatingEngineError) return false;
    ReportEngineError(m_context.host.Get(), m_context.windowId);
    return true;
  }
  if (EqualsNoCase(elementId, L"FullReport") && m_context.site) {
    OpenSiteReport(m_context.site->GetCurrentUrl().c_str(), true);
    return true;
  }
  if (EqualsNoCase(elementId, L"ReportSite")) ShowReportSiteDialog();
  return false;
}

HRESULT CToolbarCommands::SetSubmissionMode(bool enabled) const noexcept {
  ComPtr<ISiteReport> service;
  RETURN_HR_IF(E_FAIL, FAILED(RequireService(service, m_context.host.Get())));
  RETURN_HR(service->SetSubmissionMode(enabled ? kSubmissionOn : kSubmissionOff));
}

HRESULT CToolbarCommands::OpenSiteReport(const wchar_t* url, bool newWindow) const noexcept {
  RETURN_HR_IF(E_FAIL, ViewOf(url).empty() || !m_context.extension);
  RETURN_HR(m_context.extension->OpenSiteReport(url, newWindow, false));
}

HRESULT CToolbarCommands::ShowReportSiteDialog() const {
  RETURN_HR_IF(E_FAIL, !m_context.site || !m_context.extension || !m_context.stateMgr);
  const std::wstring url = m_context.site->GetCurrentUrl();
  RETURN_HR(m_context.extension->ShowReportSiteDialog(url.c_str(),
                                                      m_context.stateMgr->GetStateInfo().state));
}

void CToolbarCommands::ShowMessageAlert(UINT messageId) const {
  if (!m_context.extension) {
    TraceError(L"Window {} cannot show message {}", m_context.windowId, messageId);
    return;
  }
  m_pane.Close();

  const CSharedResourceScope resources = m_context.extension->UseSharedResources();
  const std::wstring productName = GetProductName();
  ShowResourceAlert(m_context.browser.Get(),
                    {.descriptionId = messageId,
                     .alertTitleId = static_cast<UINT>(ToolbarString::kNoticeTitle),
                     .windowTitle = productName});
}

bool CToolbarCommands::TurnOnWebProtection() const {
  HWND owner = TopWindowOf(m_context.browser.Get());
  if (EnableWebProtection(owner ? owner : GetForegroundWindow()) != S_OK) return false;
  ShowMessageAlert(static_cast<UINT>(ToolbarString::kWebProtectionIsOn));
  return true;
}

}  // namespace vo
