#include "controller/offers/FirstRunSetup.h"

#include "offers/defaults/HomePage.h"
#include "offers/defaults/IESearchUrl.h"
#include "offers/defaults/ProductValues.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "offers/pacing/OfferRecords.h"
#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/user/UserSid.h"
#include "support/Files.h"
#include "support/Format.h"

namespace vo {
namespace {

constexpr uint32_t kVersionWithoutProviders = 6;

void NoteEnvironment(const CSettingsKey& key, BrowserType browser, uint32_t major, uint32_t minor) {
  // Another browser's version must not pass for Internet Explorer's.
  if (const wchar_t* name = kBrowserVersion.For(browser)) {
    key.SetString(name, Format(L"{}.{}", major, minor));
  }
  std::wstring folder(GetEnvironmentVariableW(kAppData, nullptr, 0), L'\0');
  if (folder.empty()) return;
  GetEnvironmentVariableW(kAppData, folder.data(), static_cast<DWORD>(folder.size()));
  key.SetString(kAppData, folder);
}

void StampBornDate(bool overwrite) {
  const COfferRecords records;
  if (!overwrite && records.GetBornDate(BrowserDefault::kSearchProvider)) return;
  TRACE_IF_FAILED(records.SetBornDate(BrowserDefault::kSearchProvider, BornDateOf(Now())));
}

}  // namespace

HRESULT CFirstRunSetup::SetupSearchProvider(bool forced) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] { return SetUp(forced); });
}

HRESULT CFirstRunSetup::SetUp(bool forced) {
  RETURN_HR_IF(E_FAIL, !m_window.browser);
  if (forced) TRACE_IF_FAILED(m_searchBox.EnsureControl());
  RETURN_HR_IF(E_FAIL, !m_searchBox.Control());

  const BrowserType browser = m_window.Browser();
  uint32_t major = 0;
  uint32_t minor = 0;
  TRACE_IF_FAILED(m_window.browser->GetVersion(&major, &minor));
  if (browser == kBrowserTypeIE && major == kVersionWithoutProviders) return S_FALSE;

  const CSettingsStore* store = m_settings.EnsureSettingsManager();
  std::wstring sid;
  CSettingsKey key;
  RETURN_HR_IF(E_FAIL, !store || FAILED(GetCurrentUserSid(sid)) ||
                           FAILED(store->OpenKey(JoinPath(kToolbarKey, sid), key)));
  NoteEnvironment(key, browser, major, minor);
  const bool wanted = SettleSwitches(key);
  key.Commit();

  // Each version of the browser has the provider added once; the rest is Internet Explorer's: its
  // provider list, its versioned mark and its born date.
  const bool isInternetExplorer = browser == kBrowserTypeIE;
  const std::wstring stillToAdd = AddSearchProviderValueName(major, minor);
  // A window that cannot register a provider is refused before its born date or defaults change.
  ComPtr<ISearchProvider> providers;
  RETURN_HR_IF(E_FAIL, isInternetExplorer && FAILED(CSearchProviderImpl::CreateInstance(
                                                 m_window.browser.Get(), providers.Put())));
  const bool adding = isInternetExplorer && (forced || (wanted && key.DwordOr(stillToAdd, 1) == 1));
  // The date is the provider's, so a window that merely closes leaves it as it is.
  if (isInternetExplorer) StampBornDate(/*overwrite=*/adding);
  if (m_window.toolbar) TRACE_IF_FAILED(m_window.toolbar->RefreshDefaultsState());
  if (!adding) return S_OK;

  const HRESULT added = AddProvider(*providers, major);
  // The page as built carries its born date, so only a product page from before that is replaced.
  TRACE_IF_FAILED(AddDoiToHomePage(m_window.browser.Get()));
  // A provider that could not be added is tried again by the next window.
  if (SUCCEEDED(added)) key.WriteDword(stillToAdd, 0);
  RETURN_HR(added);
}

bool CFirstRunSetup::SettleSwitches(const CSettingsKey& key) {
  const uint32_t firstValue = m_searchBox.IsEnabled() ? 1 : 0;
  uint32_t add = 1;
  if (key.GetDword(kAddSearchProvider, add) == kSettingsValueMissing) {
    key.SetDword(kAddSearchProvider, firstValue);
  }

  uint32_t enable = 0;
  const FrameworkResult read = key.GetDword(kEnableSearchBox, enable);
  if (read == kSettingsValueMissing) key.SetDword(kEnableSearchBox, firstValue);

  // The partner's edition has the search box wherever its installer allows one.
  if (read == kFrameworkOk && enable == 0 && IsPartnerEdition() &&
      m_settings.IsWebwardSearchboxAllowed()) {
    TraceInfo(L"Enabling the search box for the partner's edition");
    m_searchBox.Enable();
    add = 1;
    key.SetDword(kAddSearchProvider, 1);
    key.SetDword(kEnableSearchBox, 1);
  }
  return add == 1;
}

HRESULT CFirstRunSetup::AddProvider(ISearchProvider& providers, uint32_t majorVersion) {
  SearchProviderInfo info;
  RETURN_IF_FAILED(m_searchBox.Control()->GetSearchProviderInfo(info));
  std::wstring url;
  RETURN_IF_FAILED(BuildIESearchUrl(info.providerUrlTemplate, majorVersion, url));
  return providers.AddProvider(SafeSearchProviderName().c_str(), url.c_str(),
                               info.providerSuggestUrl.c_str());
}

}  // namespace vo
