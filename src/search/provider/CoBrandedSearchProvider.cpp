#include "search/provider/CoBrandedSearchProvider.h"

#include <atomic>

#include "browsers/settings/BrowserSettingsHelper.h"
#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"
#include "runtime/product/Country.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/text/StringCollection.h"
#include "search/provider/TypedText.h"
#include "search/provider/XMLHTTPEventHandler.h"
#include "search/text/SearchEscape.h"
#include "search/text/SuggestionReply.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr GEOID kUnitedStates = 244;
constexpr std::wstring_view kSearchTerms = L"{searchTerms}";
constexpr std::wstring_view kLanguage = L"{language}";
constexpr HRESULT kBadFormat = __HRESULT_FROM_WIN32(ERROR_BAD_FORMAT);
constexpr HRESULT kEmptyReply = __HRESULT_FROM_WIN32(ERROR_MALFORMED_SUBSTITUTION_STRING);
constexpr HRESULT kWrongReplySize = __HRESULT_FROM_WIN32(ERROR_INCORRECT_SIZE);

// Decided by the first request of the process.
enum class Switch { kUndecided, kOff, kOn };
constinit std::atomic<Switch> g_searchSuggestionsEnabled = Switch::kUndecided;

bool ReadSuggestionsSwitch(IUIHost* host) noexcept {
  ComPtr<IHostEnvironment> environment;
  CSettingsKey key;
  if (FAILED(RequireService(environment, host)) ||
      FAILED(environment->OpenSettingsKey(kToolbarKey, key.Put()))) {
    return true;
  }
  return key.DwordOr(L"EnableSearchSuggestions", 1) == 1;
}

constexpr HRESULT ResultOf(ReplyFault fault) {
  switch (fault) {
    case ReplyFault::kEmpty: return kEmptyReply;
    case ReplyFault::kBadFormat: return kBadFormat;
    case ReplyFault::kNoSuggestions: return kWrongReplySize;
    case ReplyFault::kNotText: break;
  }
  return E_FAIL;
}

}  // namespace

CCoBrandedSearchProvider::CCoBrandedSearchProvider() noexcept = default;

CCoBrandedSearchProvider::~CCoBrandedSearchProvider() { CancelRequest(); }

HRESULT CCoBrandedSearchProvider::Initialize(IBrowserWindow* browser, IUIHost* host,
                                             bool allowDefaultCountry) noexcept {
  m_browser = browser;
  RETURN_HR_IF(E_INVALIDARG, !browser || !host);
  m_country = GetSupportedCountry();
  RETURN_HR_IF(E_FAIL, m_country == 0 && !allowDefaultCountry);
  if (m_country == 0) m_country = kUnitedStates;

  m_host = host;
  TRACE_IF_FAILED(browser->GetBrowserType(&m_browserType));
  return Guarded(E_OUTOFMEMORY, [&] {
    m_info = SearchProviderInfo::Load(m_browserType, GetUserDefaultUILanguage());
    return S_OK;
  });
}

HRESULT CCoBrandedSearchProvider::Search(const wchar_t* text, NavigateFlags flags) noexcept {
  RETURN_HR_IF(E_FAIL, !m_browser);
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const std::wstring_view terms = ViewOf(text);
    if (!terms.empty() && m_info.needsFormatting) RETURN_IF_FAILED(FillInProductValues());
    RETURN_IF_FAILED(m_browser->Navigate(BuildResultsUrl(terms).c_str(), flags, false));
    m_counter.IncrementUseCount(m_browserType);
    return CSearchCounter::ReportSearch();
  });
}

HRESULT CCoBrandedSearchProvider::FillInProductValues() {
  std::wstring machineId;
  RETURN_IF_FAILED(GetMachineId(machineId));
  std::wstring bornDate;
  TRACE_IF_FAILED(CBrowserSettingsHelper{}.GetSearchBoxBornDate(m_browserType, bornDate));
  UrlParameters product;
  TRACE_IF_FAILED(GetUrlParameters(m_country, product));

  m_info.searchUrlTemplate = FillTemplate(
      m_info.searchUrlTemplate,
      {product.prt, product.chn, product.geo, product.ver, product.locale, machineId, bornDate});
  m_info.needsFormatting = false;
  return S_OK;
}

std::wstring CCoBrandedSearchProvider::BuildResultsUrl(std::wstring_view text) const {
  if (text.empty()) return m_info.searchHomeUrl;
  const std::optional<std::wstring> terms = EscapeSearchTerms(text);
  if (!terms || !Contains(m_info.searchUrlTemplate, kSearchTerms)) {
    TraceIfFailed(kBadFormat);
    return m_info.searchHomeUrl;
  }
  return ReplaceAll(m_info.searchUrlTemplate, kSearchTerms, *terms);
}

HRESULT CCoBrandedSearchProvider::RequestSuggestions(const wchar_t* text) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !text);
  RETURN_HR_IF(E_FAIL, !m_sink || !AreSuggestionsEnabled());
  CancelRequest();
  const HRESULT result = Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    std::wstring url;
    RETURN_IF_FAILED(BuildSuggestUrl(text, url));
    const auto request = MakeObject<CXMLHTTPEventHandler>(*this);
    m_pendingRequest = request;
    return request->Send(url);
  });
  if (FAILED(result)) CancelRequest();
  return result;
}

bool CCoBrandedSearchProvider::AreSuggestionsEnabled() const noexcept {
  if (g_searchSuggestionsEnabled == Switch::kUndecided) {
    const bool on = !m_info.suggestUrlTemplate.empty() && ReadSuggestionsSwitch(m_host.Get());
    g_searchSuggestionsEnabled = on ? Switch::kOn : Switch::kOff;
  }
  return g_searchSuggestionsEnabled == Switch::kOn;
}

HRESULT CCoBrandedSearchProvider::BuildSuggestUrl(std::wstring_view text, std::wstring& url) const {
  const std::wstring& pattern = m_info.suggestUrlTemplate;
  const std::optional<std::wstring> terms = EscapeForAddress(LowerTypedText(text));
  RETURN_HR_IF(kBadFormat,
               !terms || !Contains(pattern, kSearchTerms) || !Contains(pattern, kLanguage));
  url = ReplaceAll(ReplaceAll(pattern, kSearchTerms, *terms), kLanguage, m_info.languageCode);
  return S_OK;
}

HRESULT CCoBrandedSearchProvider::SetSink(ISuggestionsPopupWindow* sink) noexcept {
  // A reply under way was asked for by the receiver that goes, not by one that may come next.
  if (!sink) CancelRequest();
  m_sink = sink;
  return S_OK;
}

HRESULT CCoBrandedSearchProvider::OnSuggestResponse(const wchar_t* responseText) noexcept {
  return Guarded(E_FAIL, [&]() -> HRESULT {
    std::string parseErrors;
    const SuggestionReply reply = ParseSuggestionReply(ViewOf(responseText), &parseErrors);
    if (!parseErrors.empty()) TraceError(L"A reply is no JSON: {}", FromUtf8(parseErrors));
    if (const auto* fault = std::get_if<ReplyFault>(&reply)) RETURN_HR(ResultOf(*fault));

    const auto suggestions = MakeObject<CStringCollection>();
    RETURN_IF_FAILED(suggestions->Assign(std::get<std::vector<std::wstring>>(reply)));
    const ComPtr<ISuggestionsPopupWindow> sink = m_sink;
    return sink ? sink->SetSuggestions(suggestions.Get()) : S_OK;
  });
}

void CCoBrandedSearchProvider::CancelRequest() noexcept {
  if (const auto request = std::move(m_pendingRequest)) request->Cancel();
}

}  // namespace vo
