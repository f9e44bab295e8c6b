#include "controller/blocking/BlockPageFiller.h"

#include "browsers/settings/BrowserSettingsHelper.h"
#include "controller/blocking/BlockPages.h"
#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/resources/ResourceExtractor.h"
#include "support/Bstr.h"
#include "support/Encoding.h"

namespace vo {
namespace {

constexpr wchar_t kDetailedReportId[] = L"DReport";
constexpr wchar_t kBlockedUrlId[] = L"BadURL";
constexpr wchar_t kLearnMoreId[] = L"divLinkLearnMore";
constexpr wchar_t kSearchId[] = L"divBlockPageSearch";
constexpr wchar_t kParametersId[] = L"param-text";
constexpr wchar_t kReportIssueId[] = L"ReportPIIIssue";

constexpr wchar_t kFormProtectionKey[] = L"WZK\\QVO\\SBWZK\\LurewisePIIFormProtection";
constexpr wchar_t kReportIssueUrlValue[] = L"ReportIssueURL";

// This version gets a plain link where the others get a script.
constexpr uint32_t kIEWithPlainLink = 7;

// What a block page may add to its links to the product's site.
std::wstring ProductParameterText() {
  UrlParameters product;
  TRACE_IF_FAILED(GetUrlParameters(0, product));
  std::wstring machineId;
  TRACE_IF_FAILED(GetMachineId(machineId));
  std::wstring bornDate;
  TRACE_IF_FAILED(CBrowserSettingsHelper{}.GetOrCreateBlockPageBornDate(bornDate));
  return Format(L"&prt={}&chn={}&geo={}&ver={}&locale={}&tpr=111&guid={}&doi={}", product.prt,
                product.chn, product.geo, product.ver, product.locale, machineId, bornDate);
}

}  // namespace

HRESULT CBlockPageFiller::InjectChromeBlockPage(IBrowserDocument& document,
                                                const wchar_t* pageName) const {
  RETURN_HR_IF(E_UNEXPECTED, !pageName);
  CResourceExtractor extractor;
  RETURN_IF_FAILED(extractor.AttachModule(GetLocalizedResourceModule()));
  std::string_view bytes;
  RETURN_IF_FAILED(extractor.GetResource(Format(L"CHROME_{}", pageName).c_str(), RT_HTML, bytes));

  const std::wstring page = FromUtf8(bytes);
  const auto body = FindRedirectBody(page);
  RETURN_HR_IF(E_UNEXPECTED, !body);
  RETURN_HR_IF(E_NOINTERFACE, !WriterFor(document).SetBodyHtml(std::wstring{*body}.c_str()));
  return S_OK;
}

HRESULT CBlockPageFiller::FillBlockPage(IBrowserDocument& document,
                                        const std::wstring& blockedUrl) const {
  const CPageWriter page = WriterFor(document);
  const std::wstring displayUrl = m_displayUrls.GetDisplayUrl(blockedUrl);

  LinkDetailedReport(page, blockedUrl);
  RETURN_HR_IF(kErrorNotFound, !page.SetText(kBlockedUrlId, displayUrl.c_str()));
  RETURN_HR_IF(kErrorNotFound, !HideUnwantedParts(page));
  RETURN_HR_IF(kErrorNotFound,
               !page.SetAttribute(kParametersId, L"value", ProductParameterText().c_str()));
  return page.MayHave(kReportIssueId) ? LinkIssueReport(page, displayUrl) : S_OK;
}

void CBlockPageFiller::FillSiteAgeView(IBrowserDocument& document) const noexcept {
  uint32_t reason = 0;
  if (const ComPtr<IPIIReason> kept = m_rater.KeptPiiReason(); !kept) {
    TraceError(L"have no saved m_spPIIReason");
  } else if (FAILED(TRACE_IF_FAILED(kept->GetReasonCode(&reason)))) {
    TraceError(L"could not get a reason code from saved m_spPIIReason");
    reason = 0;
  }
  WriterFor(document).SetBodyAttribute(L"view", SiteAgeView(reason));
}

CPageWriter CBlockPageFiller::WriterFor(IBrowserDocument& document) const noexcept {
  return {document, m_window.Browser(), m_window.id};
}

void CBlockPageFiller::LinkDetailedReport(const CPageWriter& page,
                                          const std::wstring& blockedUrl) const {
  // Chrome's page links straight to the report; the others' links are caught on their way.
  if (!page.HasProxy()) {
    page.SetAttribute(kDetailedReportId, L"href", DetailedReportLink(blockedUrl).c_str());
    return;
  }
  Bstr reportUrl;
  TRACE_IF_FAILED(m_window.extension->BuildSiteReportUrl(blockedUrl.c_str(), reportUrl.Put()));
  if (!reportUrl) return;
  page.SetAttribute(kDetailedReportId, L"target", L"_blank");
  page.SetAttribute(kDetailedReportId, L"href", reportUrl.Get());
}

bool CBlockPageFiller::HideUnwantedParts(const CPageWriter& page) const noexcept {
  if ((HasProductAttribute7() || HasProductAttribute5() || HasProductAttribute3()) &&
      !page.SetAttribute(kLearnMoreId, L"style", L"display:none")) {
    return false;
  }
  return m_settings.IsWebwardSearchboxAllowed() ||
         page.SetAttribute(kSearchId, L"class", L"block-page-search  block-page-search-hide  ");
}

HRESULT CBlockPageFiller::LinkIssueReport(const CPageWriter& page,
                                          const std::wstring& displayUrl) const {
  // Made here if need be: the link must not hang on whether the window has used the store yet.
  const CSettingsStore* store = m_settings.EnsureSettingsManager();
  std::wstring reportUrl;
  RETURN_HR_IF(E_UNEXPECTED, !store || FAILED(store->GetString(kFormProtectionKey,
                                                               kReportIssueUrlValue, reportUrl)));
  const std::wstring link = ReportIssueLink(reportUrl, displayUrl);

  if (m_window.Browser() == kBrowserTypeChrome) {
    // Also without the page's proxy: in "onclick" the link would run as script.
    page.SetAttribute(kReportIssueId, L"href", link.c_str());
  } else if (m_window.InternetExplorerVersion() == kIEWithPlainLink) {
    page.SetAttribute(kReportIssueId, L"href", link.c_str());
    page.SetAttribute(kReportIssueId, L"onclick", L"");
  } else {
    // The script goes only on a link that leads nowhere by itself.
    const HRESULT inert = page.WriteAttribute(kReportIssueId, L"href", L"javascript:void(0);");
    if (FAILED(inert)) return inert;
    page.SetAttribute(
        kReportIssueId, L"onclick",
        Format(L"javascript:window.open('{}','lurewise_issue');return false;", link).c_str());
  }
  return S_OK;
}

}  // namespace vo
