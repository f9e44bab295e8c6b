#include "browsers/settings/BrowserSettingsHelper.h"

#include "browsers/BrowserToolbarHelper.h"
#include "browsers/settings/DefaultValues.h"
#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"
#include "runtime/WebAddresses.h"
#include "runtime/settings/SettingsKeys.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr uint32_t kChromeExtensionOfferLimit = 5;
constexpr wchar_t kNoProductVersion[] = L"0";

// Stands for any day before born dates were kept.
constexpr wchar_t kEarliestBornDate[] = L"2016-09-01";

std::wstring Today() { return FormatDate(LocalDate(Now())); }

bool HasString(const CSettingsKey& key, const wchar_t* name) {
  uint32_t length = 0;
  return key.Get()->GetString(name, nullptr, &length) == kSettingsBufferTooSmall;
}

bool LacksDword(const CSettingsKey& key, const wchar_t* name) {
  uint32_t value = 0;
  return key.GetDword(name, value) == kSettingsValueMissing;
}

HRESULT ReadDate(const CSettingsKey& key, const wchar_t* name, std::wstring& date) {
  RETURN_HR(FrameworkResultToHResult(key.GetString(name, date)));
}

// The browsers in which an offer was shown; none when that cannot be read. The store traces every
// other failure.
uint32_t PopupDisplayedPerBrowser(const CSettingsStore& store, const std::wstring& path) {
  uint32_t mask = 0;
  if (store.GetDword(path, kPopupDisplayedPerBrowser, mask) == kSettingsValueMissing) {
    TraceError(L"Setting {} of {}: missing", kPopupDisplayedPerBrowser, path);
  }
  return mask;
}

}  // namespace

HRESULT CBrowserSettingsHelper::SetSearchBoxBornDateToday(BrowserType browser,
                                                          bool overwrite) noexcept {
  return Guarded(E_OUTOFMEMORY,
                 [&] { return SetSearchBoxBornDate(browser, Today().c_str(), overwrite); });
}

HRESULT CBrowserSettingsHelper::SetSearchBoxBornDate(BrowserType browser, const wchar_t* date,
                                                     bool overwrite) noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenToolbarKey(key));
  const wchar_t* name = kSearchBoxBornDate.For(browser);
  RETURN_HR_IF(E_INVALIDARG, !name);
  if (!overwrite && HasString(key, name)) {
    TraceInfo(L"{} is set already", name);
    return S_OK;
  }
  RETURN_HR_IF(E_FAIL, FAILED(date ? key.SetString(name, date) : key.DeleteValue(name)));
  RETURN_HR_IF(E_FAIL, FAILED(key.Commit()));
  return S_OK;
}

HRESULT CBrowserSettingsHelper::GetSearchBoxBornDate(BrowserType browser,
                                                     std::wstring& date) noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenToolbarKey(key));
  const wchar_t* name = kSearchBoxBornDate.For(browser);
  RETURN_HR_IF(E_INVALIDARG, !name);
  return ReadDate(key, name, date);
}

HRESULT CBrowserSettingsHelper::GetOrCreateBlockPageBornDate(std::wstring& date) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    CSettingsKey key;
    RETURN_IF_FAILED(OpenToolbarKey(key));
    if (HasString(key, kBlockPageBornDate)) return ReadDate(key, kBlockPageBornDate, date);

    std::wstring today = Today();
    RETURN_HR_IF(E_FAIL, FAILED(key.WriteString(kBlockPageBornDate, today)));
    date = std::move(today);
    return S_OK;
  });
}

HRESULT CBrowserSettingsHelper::Initialize() noexcept {
  return Guarded(E_FAIL, [&] {
    if (m_homePageDefaultUrl.empty()) m_homePageDefaultUrl = GetHomePageDefaultUrl();
    RETURN_IF_FAILED(EnsureToolbarDefaults());
    RETURN_IF_FAILED(EnsureDefaultSearchDefaults());
    RETURN_HR(EnsureHomepageDefaults());
  });
}

HRESULT CBrowserSettingsHelper::EnsureToolbarDefaults() noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    TRACE_IF_FAILED(MigrateLegacyShowSearchBox());

    CSettingsKey key;
    RETURN_IF_FAILED(OpenOrCreateKey(m_paths.toolbar, key));
    const bool chromeSwitchIsNew = LacksDword(key, kShowSearchBox.chrome);
    RETURN_IF_FAILED(
        CreateMissingValues(key, IfUnreadable::kLeave,
                            {
                                {kShowSearchBox.chrome, 1U},
                                {kShowSearchBox.ie, 1U},
                                {kEnabledSafeSearchPerBrowser, 0U},
                                {kPopupDisplayedPerBrowser, 0U},
                                {kComplianceScreenIndex.ie, 0U},
                                {kComplianceScreenIndex.chrome, 0U},
                                {kWaitTimeToShowSafeSearchPopup, kNoTime},
                                {kChromeExtnTargetDate, kNoTime},
                                {kChromeExtnShowPopupMaxCount, kChromeExtensionOfferLimit},
                                {kChromeExtnShowPopupCounter, 0U},
                                {kChromeExtnPopupLastShownTime, kNoTime},
                            }));
    if (chromeSwitchIsNew && !HasString(key, kSearchBoxBornDate.chrome)) BackdateChromeSearchBox();
    return S_OK;
  });
}

HRESULT CBrowserSettingsHelper::EnsureDefaultSearchDefaults() noexcept {
  // Running out of memory leaves defaults unwritten, which is no success.
  return Guarded(E_OUTOFMEMORY, [&] {
    CSettingsKey key;
    RETURN_IF_FAILED(OpenOrCreateKey(m_paths.defaultSearch, key));
    UnixTime target = kNoTime;
    const FrameworkResult read = key.GetTime(kDefaultSearchOfferTargetDate, target);
    RETURN_HR_IF(E_FAIL, FAILED(read) && read != kSettingsValueMissing);

    // Older versions kept one record of an answered offer for all browsers. It goes to those in
    // which they showed offers.
    const uint32_t shownIn =
        target > kNoTime ? PopupDisplayedPerBrowser(m_store, m_paths.toolbar) : 0;
    std::wstring version;
    RETURN_HR_IF(E_OUTOFMEMORY,
                 key.GetString(kLegacyLastProductVersion, version) == kFrameworkOutOfMemory);
    version = Trim(version);
    const auto versionFor = [&](uint32_t browserBit) {
      return (shownIn & browserBit) != 0 && !version.empty() ? version.c_str() : kNoProductVersion;
    };

    return CreateMissingValues(key, IfUnreadable::kFail,
                               {
                                   {kDefaultSearchOfferTargetDate, kNoTime},
                                   {kLastProductVersion.ie, versionFor(kBrowserBitIE)},
                                   {kLastProductVersion.chrome, versionFor(kBrowserBitChrome)},
                                   {kPopupDisplayedPerBrowser, shownIn},
                                   {kIsTalvorSafeSearchDefault, 0U},
                               });
  });
}

HRESULT CBrowserSettingsHelper::EnsureHomepageDefaults() noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    CSettingsKey key;
    RETURN_IF_FAILED(OpenOrCreateKey(m_paths.homePage, key));
    return CreateMissingValues(key, IfUnreadable::kFail,
                               {
                                   {kLastProductVersion.ie, kNoProductVersion},
                                   {kLastProductVersion.chrome, kNoProductVersion},
                                   {kHomePageDefaultUrl, m_homePageDefaultUrl.c_str()},
                                   {kPopupDisplayedPerBrowser, 0U},
                                   {kIsTalvorHomePageDefault, 0U},
                                   {kHomepageTargetDate, kNoTime},
                                   {kHomePageSetDate.ie, kNoTime},
                                   {kHomePageSetDate.chrome, kNoTime},
                               });
  });
}

HRESULT CBrowserSettingsHelper::OpenToolbarKey(CSettingsKey& key) const noexcept {
  RETURN_HR_IF(E_FAIL, m_paths.toolbar.empty() || FAILED(m_store.OpenKey(m_paths.toolbar, key)));
  return S_OK;
}

HRESULT CBrowserSettingsHelper::OpenOrCreateKey(const std::wstring& path,
                                                CSettingsKey& key) const noexcept {
  RETURN_HR_IF(E_POINTER, FAILED(m_store.Connect()));
  RETURN_HR_IF(E_FAIL, path.empty());
  RETURN_HR_IF(E_FAIL, FAILED(m_store.OpenKey(path, key)) && FAILED(m_store.CreateKey(path, key)));
  return S_OK;
}

std::wstring CBrowserSettingsHelper::GetHomePageDefaultUrl() const {
  std::wstring url;
  TRACE_IF_FAILED(m_store.GetString(kServerHomePageKey, L"URL", url));
  return std::wstring{Trim(url).empty() ? kDefaultHomePageUrl : Trim(url)};
}

// Whoever switched the search box on while it had one switch has accepted it for both browsers.
HRESULT CBrowserSettingsHelper::MigrateLegacyShowSearchBox() const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenOrCreateKey(m_paths.toolbar, key));
  if (key.DwordOr(kLegacyShowSearchBox, 0) != 1) return S_OK;

  bool migrated = false;
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeChrome}) {
    if (!LacksDword(key, kShowSearchBox.For(browser))) continue;
    RETURN_HR_IF(E_FAIL, FAILED(key.SetDword(kShowSearchBox.For(browser), 1)));
    RETURN_HR_IF(E_FAIL, FAILED(key.SetDword(kComplianceScreenIndex.For(browser), 1)));
    migrated = true;
  }
  if (!migrated) return S_OK;

  RETURN_HR_IF(E_FAIL, FAILED(key.SetTime(kWaitTimeToShowSafeSearchPopup, Now())));
  RETURN_HR_IF(E_FAIL, FAILED(key.SetDword(kEnabledSafeSearchPerBrowser,
                                           kBrowserBitIE | kBrowserBitChrome)));
  RETURN_HR_IF(E_FAIL, FAILED(key.WriteDword(kPopupDisplayedPerBrowser, 0)));
  return S_OK;
}

// A toolbar that Chrome shows already has had its search box for longer than we can tell.
void CBrowserSettingsHelper::BackdateChromeSearchBox() noexcept {
  ChromeToolbarState state;
  TRACE_IF_FAILED(GetChromeToolbarState(state));
  if (state.chromeInstalled && state.extensionEnabled && state.toolbarVisible) {
    TRACE_IF_FAILED(SetSearchBoxBornDate(kBrowserTypeChrome, kEarliestBornDate, false));
  }
}

}  // namespace vo
