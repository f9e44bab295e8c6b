#include "controller/offers/DefaultsState.h"

#include "browsers/settings/UserSettings.h"
#include "offers/StoredValues.h"
#include "runtime/Failure.h"
#include "runtime/resources/SafeStringLoader.h"
#include "runtime/settings/SettingsStore.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

HRESULT IsSearchProviderDefault(ISearchProvider& providers, bool& isDefault) noexcept {
  Bstr current;
  std::wstring own;
  RETURN_HR_IF(E_FAIL, FAILED(providers.get_defaultProvider(current.Put())));
  RETURN_HR_IF(E_FAIL, !SafeLoadString(own));
  isDefault = EqualsNoCase(current.View(), own);
  return S_OK;
}

HRESULT IsHomePageDefault(IBrowserWindow& browser, bool& isDefault) {
  Bstr homePage;
  RETURN_HR_IF(E_FAIL, FAILED(browser.QueryHomePage(kHomePageStart, homePage.Put())));
  const CSettingsKey key = OpenUserKey(CSettingsStore{}, CurrentUserKeyPaths().homePage);
  RETURN_HR_IF(E_FAIL, !key);

  std::wstring configured;
  const FrameworkResult read = key.GetString(kHomePageDefaultUrl, configured);
  RETURN_HR_IF(E_FAIL, FAILED(read) && read != kSettingsValueMissing);
  isDefault = MatchesConfiguredHomePage(configured, homePage.View());
  return S_OK;
}

}  // namespace

bool MatchesConfiguredHomePage(std::wstring_view configured, std::wstring_view homePage) {
  const std::wstring bare = ReplaceAll(ReplaceAll(configured, L"http://", L""), L"https://", L"");
  return !bare.empty() && ContainsNoCase(homePage, bare);
}

HRESULT ReadDefaultsState(IBrowserWindow& browser, ISearchProvider& providers,
                          DefaultsState& state) {
  RETURN_IF_FAILED(IsSearchProviderDefault(providers, state.searchProvider));
  return IsHomePageDefault(browser, state.homePage);
}

HRESULT WriteDefaultsState(BrowserType browser, DefaultsState state) noexcept {
  const UserKeyPaths paths = CurrentUserKeyPaths();
  const uint32_t bit = BrowserBit(browser);
  RETURN_HR_IF(E_FAIL, bit == 0 || paths.toolbar.empty());
  const CSettingsStore store;
  CSettingsKey key;

  // A user without a search record has none to keep up to date.
  bool searchWritten = true;
  if (SUCCEEDED(store.OpenKey(paths.defaultSearch, key))) {
    const std::optional<uint32_t> mask = DwordOf(key, kIsTalvorSafeSearchDefault);
    RETURN_HR_IF(E_FAIL, !mask);
    searchWritten = SUCCEEDED(
        key.WriteDword(kIsTalvorSafeSearchDefault, WithBit(*mask, bit, state.searchProvider)));
  }

  store.OpenKey(paths.homePage, key);
  const std::optional<uint32_t> mask = DwordOf(key, kIsTalvorHomePageDefault);
  const bool homePageWritten =
      mask &&
      SUCCEEDED(key.WriteDword(kIsTalvorHomePageDefault, WithBit(*mask, bit, state.homePage)));
  // Either record left as it was is a failure, so that nobody takes it for up to date.
  RETURN_HR_IF(E_FAIL, !searchWritten || !homePageWritten);
  return S_OK;
}

}  // namespace vo
