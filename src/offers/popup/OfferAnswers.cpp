#include "offers/popup/OfferAnswers.h"

#include <utility>

#include "offers/defaults/HomePage.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "runtime/Failure.h"
#include "runtime/WebAddresses.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/Bstr.h"

namespace vo {
namespace {

using enum OfferAnswerCode;

enum class StringId : UINT {
  kLicenceAgreementUrl = 6200,
  kPrivacyStatementUrl = 6201,
};

void OpenLink(IBrowserWindow& browser, StringId localized, const wchar_t* builtIn) {
  const std::wstring url = LoadResourceString(localized);
  TRACE_IF_FAILED(browser.Navigate(url.empty() ? builtIn : url.c_str(), kNavigateSameWindow,
                                   /*replace=*/false));
}

}  // namespace

HRESULT COfferAnswers::Take(OfferAction action) {
  using enum OfferAction;
  switch (action) {
    case kAcceptSearchBox: return AcceptSearchBox();
    case kDeclineSearchBox: return DeclineSearchBox();
    case kAcceptDefaultSearch: return AcceptDefaultSearch();
    case kAcceptHomePage: return TakeHomePage();
    case kDeclineHomePage: return DeclineHomePage();
    case kDeclineDefaultSearch:
      RETURN_IF_FAILED(DeclineDefaultSearch());
      if (m_offers == kOfferDefaultSearch) m_ping.SendAnswer(kOnlyDefaultSearchDeclined);
      break;
    case kSkipAll:
      RETURN_IF_FAILED(DeclineDefaultSearch());
      RETURN_IF_FAILED(m_records.RecordHomePageOfferAnswered(m_type));
      m_ping.SendAnswer(kAllSkipped);
      break;
    case kAcceptChromeExtensions:
      AnswerChromeExtensions(kChromeExtensionsAccepted);
      TRACE_IF_FAILED(OpenChromePortalLink(m_browser.Get()));
      break;
    case kDeclineChromeExtensions: AnswerChromeExtensions(kChromeExtensionsDeclined); break;
    case kOpenPrivacyStatement:
      OpenLink(*m_browser, StringId::kPrivacyStatementUrl, kPrivacyStatementUrl);
      break;
    case kOpenLicenceAgreement:
      OpenLink(*m_browser, StringId::kLicenceAgreementUrl, kLicenceAgreementUrl);
      break;
  }
  return S_OK;
}

void COfferAnswers::OnDismissed() noexcept {
  if ((m_offers & kOfferChromeExtensions) && !m_chromeOfferAnswered) {
    TRACE_IF_FAILED(m_records.RecordChromeExtensionPopupShown());
  }
}

void COfferAnswers::ApplyAccepted() {
  if (std::exchange(m_defaultSearchAccepted, false)) TRACE_IF_FAILED(ApplyDefaultSearch());
  if (std::exchange(m_homePageAccepted, false)) {
    TRACE_IF_FAILED(NavigateToHomePage(m_browser.Get()));
  }
}

HRESULT COfferAnswers::AcceptSearchBox() {
  RETURN_IF_FAILED(m_records.EnableSearchBox(m_type));
  m_ping.SendAnswer(kSearchBoxAccepted);
  if (const std::optional<uint32_t> enabled = m_records.GetEnabledSafeSearchPerBrowser()) {
    m_ping.AddSearchBoxStatePingParam(*enabled);
  }
  SendDefaultProvider();
  RETURN_IF_FAILED(m_records.RecordSearchOfferShown(m_type));
  return m_records.SetComplianceScreenIndex(m_type, ComplianceScreenIndex::kSearchBoxAccepted);
}

HRESULT COfferAnswers::DeclineSearchBox() {
  RETURN_IF_FAILED(m_records.RecordSearchOfferShown(m_type));
  m_ping.SendAnswer(kSearchBoxDeclined);
  SendDefaultProvider();
  return m_records.SetComplianceScreenIndex(m_type, ComplianceScreenIndex::kSearchBoxNotAccepted);
}

HRESULT COfferAnswers::AcceptDefaultSearch() {
  if (m_offers == kOfferDefaultSearch) m_ping.SendAnswer(kOnlyDefaultSearchAccepted);
  m_defaultSearchAccepted = true;
  return S_OK;
}

HRESULT COfferAnswers::DeclineDefaultSearch() {
  RETURN_IF_FAILED(m_records.RecordDefaultSearchOfferAnswered(m_type));
  if (m_offers & kOfferDefaultSearch) m_ping.SendAnswer(kDefaultSearchDeclined);
  SendDefaultProvider();
  return S_OK;
}

HRESULT COfferAnswers::ApplyDefaultSearch() {
  RETURN_IF_FAILED(SetSafeSearchDefault(m_browser.Get()));
  RETURN_IF_FAILED(m_records.RecordDefaultSearchOfferAnswered(m_type));
  return m_ping.SendAnswer(kDefaultSearchApplied);
}

HRESULT COfferAnswers::TakeHomePage() {
  TRACE_IF_FAILED(SavePreviousHomePage());
  RETURN_HR_IF(E_FAIL, FAILED(AcceptHomePage(m_browser.Get())));
  m_homePageAccepted = true;
  m_ping.SendAnswer(m_offers == kOfferHomePage ? kOnlyHomePageAccepted : kHomePageAccepted);
  return m_records.RecordHomePageOfferAnswered(m_type);
}

HRESULT COfferAnswers::DeclineHomePage() {
  RETURN_IF_FAILED(m_records.RecordHomePageOfferAnswered(m_type));
  m_ping.SendAnswer(m_offers == kOfferHomePage ? kOnlyHomePageDeclined : kHomePageDeclined);
  return S_OK;
}

HRESULT COfferAnswers::SavePreviousHomePage() const {
  Bstr current;
  RETURN_IF_FAILED(m_browser->QueryHomePage(kHomePageStart, current.Put()));
  return m_records.SavePreviousHomePage(m_type, current.Text());
}

void COfferAnswers::AnswerChromeExtensions(OfferAnswerCode code) {
  TRACE_IF_FAILED(m_records.RecordChromeExtensionOfferAnswered());
  m_chromeOfferAnswered = true;
  m_ping.SendAnswer(code);
}

void COfferAnswers::SendDefaultProvider() {
  std::wstring name;
  TRACE_IF_FAILED(GetDefaultProviderName(m_browser.Get(), name));
  m_ping.AddPagePingParams(m_type, name);
}

}  // namespace vo
