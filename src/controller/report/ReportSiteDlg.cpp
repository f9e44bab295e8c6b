#include "controller/report/ReportSiteDlg.h"

#include "controller/report/ReportRules.h"
#include "runtime/Failure.h"
#include "runtime/channels/UserCommands.h"
#include "runtime/host/HostServices.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/text/Utf8Buffer.h"
#include "support/ScopeExit.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

void SetTextFromString(const CElement& element, ReportString id) {
  const std::wstring text = LoadResourceString(id);
  if (!text.empty()) element.SetText(CUtf8Buffer{text});
}

void ShowHelp(const wchar_t* topic) noexcept { LaunchOnlineHelp(topic, GetDesktopWindow()); }

}  // namespace

bool CReportSiteDlg::SetUrl(const wchar_t* url, RatingState reportType) {
  if (!url) return false;
  m_url = url;
  m_reportType = reportType;
  return true;
}

void* CReportSiteDlg::FindInterface(const GUID& iid) noexcept {
  return CModalDialogDocument::FindInterface(
      iid == CLSID_ReportSiteDlg ? IID_IOrvHTMLDocumentHandler : iid);
}

HRESULT CReportSiteDlg::Detach() noexcept {
  m_closeButton = {};
  return CModalDialogDocument::Detach();
}

HRESULT CReportSiteDlg::OnDocumentComplete() {
  RETURN_IF_FAILED(CModalDialogDocument::OnDocumentComplete());
  if (!m_closeButton) RETURN_IF_FAILED(Fill());
  RETURN_HR(FindElement("PopupAlert").LookupResult());
}

HRESULT CReportSiteDlg::Fill() {
  m_closeButton = FindElement("CloseBtn");
  RETURN_HR_IF(E_FAIL, !m_closeButton);

  if (IOrvHTMLWindowControl* window = WindowControl()) {
    TRACE_IF_FAILED(window->SetIcon(GetProductIcon(), ICON_BIG));
    TRACE_IF_FAILED(window->SetWindowText(GetProductName().c_str()));
  }

  const ReportWording wording = WordingForReport(m_reportType);
  SetTextFromString(FindElement("title"), wording.title);
  SetTextFromString(FindElement("messageText"), wording.message);

  const std::wstring site{SiteOfUrl(m_url)};
  const CElement address = FindElement("urlsubmit");
  address.SetText(CUtf8Buffer{site});
  address.SetAttribute("title", site);

  FindElement("SubmitBtn").SetState(orvhtml::kStateFocus, 0);
  return S_OK;
}

HRESULT CReportSiteDlg::OnElementEvent(const ElementEvent& event, bool& handled) {
  const auto is = [&](HtmlEventCode code, std::wstring_view id) {
    return !event.sinking && event.code == code && EqualsNoCase(event.sourceId, id);
  };

  if (is(kButtonClick, L"CloseBtn")) {
    EndDialog();
  } else if (is(kButtonClick, L"SubmitBtn")) {
    Submit();
  } else if (is(kHyperlinkClick, L"WebsiteLnk")) {
    ShowHelp(IsStandaloneKeyvane() ? L"KVNS_Privacy" : L"privacy_policy");
  } else if (is(kHyperlinkClick, L"HelpLink")) {
    ShowHelp(IsStandaloneKeyvane() ? L"KVNS_Report" : WordingForReport(m_reportType).helpTopic);
  } else {
    return CModalDialogDocument::OnElementEvent(event, handled);
  }
  handled = true;
  return S_OK;
}

HRESULT CReportSiteDlg::OnKeyEvent(const KeyEvent& event, bool& handled) {
  handled = false;
  if (!event.sinking) return S_OK;
  if (event.key == VK_ESCAPE && event.isKeyUp) {
    handled = SUCCEEDED(EndDialog());
  } else if (event.key == VK_F1 && !event.isKeyUp) {
    ShowHelp(WordingForReport(m_reportType).helpTopic);
    handled = true;
  }
  return S_OK;
}

HRESULT CReportSiteDlg::Submit() {
  ComPtr<ISiteReport> service;
  RETURN_IF_FAILED(RequireService(service, m_host.Get()));
  RETURN_HR_IF(E_FAIL, !m_closeButton);

  const ScopeExit restoreCursor{
      [previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT))] { SetCursor(previous); }};
  const bool disputesFraud = m_reportType == kRatingSuspicious || m_reportType == kRatingKnownBad;
  const SiteReportMode mode = disputesFraud ? kReportNotFraud : kReportWrongRating;
  // A trace keeps no password.
  TraceError(L"Reporting {} in mode {}", WithoutCredentials(SiteOfUrl(m_url)),
             static_cast<uint32_t>(mode));

  const HRESULT result = service->SubmitReport(m_url.c_str(), mode, 0, /*byUser=*/true);
  ShowOutcome(SUCCEEDED(result));
  RETURN_HR(result);
}

void CReportSiteDlg::ShowOutcome(bool succeeded) const {
  const CElement views = FindElement("PopupAlert");
  if (!views) return;
  views.SetAttribute("view", succeeded ? L"succeeded" : L"failed");
  SetTextFromString(m_closeButton, ReportString::kClose);
  m_closeButton.SetState(orvhtml::kStateFocus, 0);
  if (!succeeded) MessageBeep(MB_ICONASTERISK);
}

}  // namespace vo
