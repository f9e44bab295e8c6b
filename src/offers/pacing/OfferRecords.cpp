#include "offers/pacing/OfferRecords.h"

#include "offers/StoredValues.h"
#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"

namespace vo {
namespace {

// With its terminator, a born date fits in this many characters; a longer value is none.
constexpr size_t kBornDateChars = 50;

const wchar_t* TargetDateName(BrowserDefault offer) noexcept {
  return offer == BrowserDefault::kHomePage ? kHomepageTargetDate : kDefaultSearchOfferTargetDate;
}

HRESULT WriteDword(const CSettingsKey& key, const wchar_t* name, uint32_t value) noexcept {
  RETURN_HR_IF(E_FAIL, !name || FAILED(key.WriteDword(name, value)));
  return S_OK;
}

// Answers the mask as it then is.
std::optional<uint32_t> AddBrowserBit(const CSettingsKey& key, const wchar_t* name,
                                      BrowserType browser) noexcept {
  const uint32_t bit = BrowserBit(browser);
  const std::optional<uint32_t> mask = DwordOf(key, name);
  if (bit == 0 || !mask || FAILED(key.WriteDword(name, *mask | bit))) return std::nullopt;
  return *mask | bit;
}

// S_FALSE when the offer has been answered in another browser too.
HRESULT MarkPopupDisplayed(const CSettingsKey& key, BrowserType browser) noexcept {
  const std::optional<uint32_t> mask = AddBrowserBit(key, kPopupDisplayedPerBrowser, browser);
  RETURN_HR_IF(E_FAIL, !mask);
  return mask == BrowserBit(browser) ? S_OK : S_FALSE;
}

HRESULT BeginRestPeriod(const CSettingsKey& key, const wchar_t* targetDateName) noexcept {
  const std::optional<UnixTime> targetDate = TimeOf(key, targetDateName);
  RETURN_HR_IF(E_FAIL, !targetDate);
  if (targetDate == kNever) return S_OK;
  RETURN_HR_IF(E_FAIL, FAILED(key.WriteTime(targetDateName, Now() + kOfferRestPeriod)));
  return S_OK;
}

HRESULT GetProductVersion(std::wstring& version) noexcept {
  std::wstring code;
  RETURN_HR(GetProductCodeAndVersion(code, version));
}

bool CheckProductVersionChanged(const CSettingsKey& key, BrowserType browser) noexcept {
  if (browser == kBrowserTypeChrome) return true;
  const wchar_t* name = kLastProductVersion.For(browser);
  std::wstring current;
  std::wstring last;
  return name && SUCCEEDED(GetProductVersion(current)) && SUCCEEDED(key.GetString(name, last)) &&
         last != current;
}

}  // namespace

std::optional<ComplianceScreenIndex> COfferRecords::GetComplianceScreenIndex(
    BrowserType browser) const noexcept {
  const std::optional<uint32_t> index = DwordOf(ToolbarKey(), kComplianceScreenIndex.For(browser));
  return index ? std::optional{ComplianceScreenIndex{*index}} : std::nullopt;
}

HRESULT COfferRecords::SetComplianceScreenIndex(BrowserType browser,
                                                ComplianceScreenIndex index) const noexcept {
  return WriteDword(ToolbarKey(), kComplianceScreenIndex.For(browser),
                    static_cast<uint32_t>(index));
}

bool COfferRecords::IsSearchBoxOff(BrowserType browser) const noexcept {
  const wchar_t* name = kShowSearchBox.For(browser);
  return !name || ToolbarKey().DwordOr(name, 1) != 1;
}

std::optional<uint32_t> COfferRecords::GetEnabledSafeSearchPerBrowser() const noexcept {
  return DwordOf(ToolbarKey(), kEnabledSafeSearchPerBrowser);
}

HRESULT COfferRecords::EnableSearchBox(BrowserType browser) const noexcept {
  const CSettingsKey key = ToolbarKey();
  RETURN_IF_FAILED(WriteDword(key, kShowSearchBox.For(browser), 1));
  RETURN_HR_IF(E_FAIL, !AddBrowserBit(key, kEnabledSafeSearchPerBrowser, browser));
  return S_OK;
}

HRESULT COfferRecords::RecordSearchOfferShown(BrowserType browser) const noexcept {
  const CSettingsKey key = ToolbarKey();
  const HRESULT marked = MarkPopupDisplayed(key, browser);
  RETURN_IF_FAILED(marked);
  if (marked == S_FALSE) return S_OK;
  RETURN_HR_IF(E_FAIL, FAILED(key.WriteTime(kWaitTimeToShowSafeSearchPopup, Now())));
  return S_OK;
}

bool COfferRecords::IsProviderAdded(uint32_t major, uint32_t minor) const {
  return ToolbarKey().DwordOr(AddSearchProviderValueName(major, minor), 1) != 1;
}

OfferHistory COfferRecords::GetHistory(BrowserDefault offer, BrowserType browser) const noexcept {
  const CSettingsKey key = KeyOf(offer);
  // A key that does not open holds no date: no answer could be kept there, so the offer would
  // come back in every window.
  return {.targetDate = TimeOf(key, TargetDateName(offer)),
          .answeredIn = DwordOf(key, kPopupDisplayedPerBrowser),
          .productVersionChanged = CheckProductVersionChanged(key, browser)};
}

std::optional<UnixTime> COfferRecords::GetAcceptTime(BrowserDefault offer) const noexcept {
  const CSettingsKey key = KeyOf(offer);
  if (offer == BrowserDefault::kHomePage &&
      (key.DwordOr(kIsTalvorHomePageDefault, 0) & kBrowserBitIE) == 0) {
    return std::nullopt;
  }
  return AnswerTimeOf(TimeOf(key, TargetDateName(offer)));
}

HRESULT COfferRecords::ClearPopupDisplayed(BrowserDefault offer) const noexcept {
  return WriteDword(KeyOf(offer), kPopupDisplayedPerBrowser, 0);
}

HRESULT COfferRecords::RecordDefaultSearchOfferAnswered(BrowserType browser) const noexcept {
  RETURN_IF_FAILED(SetTargetDate(BrowserDefault::kSearchProvider, browser));
  RETURN_IF_FAILED(SetComplianceScreenIndex(browser, ComplianceScreenIndex::kLaterOfferAnswered));
  return SetLastProductVersion(BrowserDefault::kSearchProvider, browser);
}

HRESULT COfferRecords::RecordHomePageOfferAnswered(BrowserType browser) const noexcept {
  RETURN_IF_FAILED(SetTargetDate(BrowserDefault::kHomePage, browser));
  RETURN_IF_FAILED(SetLastProductVersion(BrowserDefault::kHomePage, browser));
  return SetComplianceScreenIndex(browser, ComplianceScreenIndex::kLaterOfferAnswered);
}

HRESULT COfferRecords::SavePreviousHomePage(BrowserType browser,
                                            const std::wstring& url) const noexcept {
  const wchar_t* name = kPreviousHomePage.For(browser);
  RETURN_HR_IF(E_FAIL, !name);
  const CSettingsKey key = OpenOrCreate(m_paths.homePage);

  // What cannot be read may be the only note of the user's own page.
  std::wstring earlier;
  const FrameworkResult read = key.GetString(name, earlier);
  RETURN_HR_IF(E_FAIL, FAILED(read) && read != kSettingsValueMissing);
  RETURN_HR_IF(E_FAIL, FAILED(key.WriteString(name, url)));
  return S_OK;
}

std::optional<std::wstring> COfferRecords::GetBornDate(BrowserDefault offer) const noexcept {
  std::wstring date;
  if (FAILED(KeyOf(offer).GetString(kBornDateIE, date))) return std::nullopt;
  if (date.size() >= kBornDateChars) {
    TraceError(L"A born date of {} characters", date.size());
    return std::nullopt;
  }
  return date;
}

HRESULT COfferRecords::SetBornDate(BrowserDefault offer, const std::wstring& date) const noexcept {
  RETURN_HR_IF(E_INVALIDARG, date.empty());
  RETURN_HR_IF(E_FAIL, FAILED(KeyOf(offer).WriteString(kBornDateIE, date)));
  return S_OK;
}

bool COfferRecords::WasIEHardenPinged() const noexcept {
  const CSettingsKey key = OpenOrCreate(m_paths.defaultSearch);
  uint32_t pinged = 0;
  if (key.GetDword(kIsIEHardenPinged, pinged) == kSettingsValueMissing) {
    TRACE_IF_FAILED(key.WriteDword(kIsIEHardenPinged, 1));
  }
  return pinged != 0;
}

std::optional<UnixTime> COfferRecords::GetChromeExtnTargetDate() const noexcept {
  return TimeOf(ToolbarKey(), kChromeExtnTargetDate);
}

ChromePopupCycle COfferRecords::GetChromePopupCycle() const noexcept {
  const CSettingsKey key = ToolbarKey();
  return {.counter = DwordOf(key, kChromeExtnShowPopupCounter),
          .maximum = DwordOf(key, kChromeExtnShowPopupMaxCount),
          .exhaustedAt = TimeOf(key, kChromeExtnPopupLastShownTime)};
}

HRESULT COfferRecords::StartChromePopupCycle() const noexcept {
  return WriteDword(ToolbarKey(), kChromeExtnShowPopupCounter, 0);
}

HRESULT COfferRecords::RecordChromeExtensionPopupShown() const noexcept {
  const CSettingsKey key = ToolbarKey();
  const std::optional<uint32_t> counter = DwordOf(key, kChromeExtnShowPopupCounter);
  RETURN_HR_IF(E_FAIL, !counter);
  const uint32_t shown = *counter + 1;
  RETURN_IF_FAILED(WriteDword(key, kChromeExtnShowPopupCounter, shown));

  const std::optional<uint32_t> maximum = DwordOf(key, kChromeExtnShowPopupMaxCount);
  RETURN_HR_IF(E_FAIL, !maximum);
  const UnixTime exhaustedAt = shown < *maximum ? 0 : Now();
  RETURN_HR_IF(E_FAIL, FAILED(key.WriteTime(kChromeExtnPopupLastShownTime, exhaustedAt)));
  return S_OK;
}

HRESULT COfferRecords::RecordChromeExtensionOfferAnswered() const noexcept {
  RETURN_IF_FAILED(BeginRestPeriod(ToolbarKey(), kChromeExtnTargetDate));
  RETURN_IF_FAILED(SetLastProductVersion(BrowserDefault::kHomePage, kBrowserTypeChrome));
  return SetComplianceScreenIndex(kBrowserTypeChrome, ComplianceScreenIndex::kLaterOfferAnswered);
}

CSettingsKey COfferRecords::ToolbarKey() const noexcept {
  return OpenUserKey(m_store, m_paths.toolbar);
}

CSettingsKey COfferRecords::KeyOf(BrowserDefault offer) const noexcept {
  return OpenUserKey(m_store,
                     offer == BrowserDefault::kHomePage ? m_paths.homePage : m_paths.defaultSearch);
}

CSettingsKey COfferRecords::OpenOrCreate(const std::wstring& path) const noexcept {
  CSettingsKey key = OpenUserKey(m_store, path);
  if (!key && !path.empty()) m_store.CreateKey(path, key);
  return key;
}

HRESULT COfferRecords::SetTargetDate(BrowserDefault offer, BrowserType browser) const noexcept {
  const CSettingsKey key = KeyOf(offer);
  const HRESULT marked = MarkPopupDisplayed(key, browser);
  RETURN_IF_FAILED(marked);
  return marked == S_FALSE ? S_OK : BeginRestPeriod(key, TargetDateName(offer));
}

HRESULT COfferRecords::SetLastProductVersion(BrowserDefault offer,
                                             BrowserType browser) const noexcept {
  const wchar_t* name = kLastProductVersion.For(browser);
  std::wstring version;
  RETURN_HR_IF(E_FAIL, !name || FAILED(GetProductVersion(version)));
  RETURN_HR_IF(E_FAIL, FAILED(KeyOf(offer).WriteString(name, version)));
  return S_OK;
}

}  // namespace vo
