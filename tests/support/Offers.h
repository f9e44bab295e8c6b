// What the tests of the offers share, be they of the linked code or of the built DLL.
#pragma once

#include <string>

#include "platform/setup/InternetExplorer.h"
#include "platform/setup/UserSettings.h"
#include "support/Clock.h"
#include "support/Files.h"
#include "support/RegistryKey.h"
#include "tests/support/Settings.h"

namespace vo {

inline constexpr wchar_t kInstallOptions[] = LR"(Dynamic\QVO\Settings\InstOps)";
inline constexpr wchar_t kOwnScope[] = L"{B100006B-7F3C-4E21-9B6D-00000000006B}";

// What the search site is told of a fresh installation, up to the born date.
inline const std::wstring kFreshProductQuery =
    L"prt=TSPL&chn=retail&geo=US&ver=22.5.0.10&locale=en_US"
    L"&guid={B10000F1-7F3C-4E21-9B6D-0000000000F1}&doi=";

inline UnixTime NoonOf(const Date& date) { return LocalMidnight(date) + kSecondsPerDay / 2; }

// A user with Internet Explorer, who has answered nothing yet.
struct OfferUser {
  OfferUser() {
    standin::SetUpInternetExplorer();
    standin::SeedUserSettings();
  }

  const std::wstring toolbar = standin::UserSettingsKey();
  const std::wstring search = toolbar + LR"(\DefaultSearch)";
  const std::wstring homePage = toolbar + LR"(\Homepage)";
};

// Empty when missing. An empty scope stands for the list itself.
inline std::wstring SearchScopeValue(std::wstring_view scope, const wchar_t* name) {
  const std::wstring path =
      scope.empty() ? standin::kSearchScopesKey : JoinPath(standin::kSearchScopesKey, scope);
  CRegistryKey key;
  std::wstring value;
  const bool found = key.Open(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS &&
                     key.QueryString(name, value) == ERROR_SUCCESS;
  return found ? value : L"";
}

inline bool IsOwnScopeDefault() { return SearchScopeValue(L"", L"DefaultScope") == kOwnScope; }

// As an older version would have left it.
inline void InstallOwnScope(bool asDefault) {
  CRegistryKey key;
  (void)key.Create(HKEY_CURRENT_USER, JoinPath(standin::kSearchScopesKey, kOwnScope).c_str());
  (void)key.SetString(L"DisplayName", L"Talvor Safe Search");
  (void)key.SetString(L"URL", L"https://old.example/");
  if (!asDefault) return;
  (void)key.Create(HKEY_CURRENT_USER, standin::kSearchScopesKey);
  (void)key.SetString(L"DefaultScope", kOwnScope);
}

inline void MakePartnerEdition() {
  Features().SetText(FEATID_ProductInfo, kProductVendorId, L"5839");
  Features().SetBool(FEATID_ProductInfo, kProductAttribute7, true);
}

}  // namespace vo
