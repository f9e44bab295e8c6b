#pragma once

#include <string>
#include <string_view>

#include "support/Format.h"

namespace vo {

inline constexpr wchar_t kPortal[] = L"https://portal.talvor.example/client";
inline constexpr wchar_t kSearchSite[] = L"https://search.talvor.example/";

inline std::wstring FinishPage(std::wstring_view type) {
  return Format(L"https://portal.talvor.example/interstitial?type={}&launchpoint=enableall", type);
}

// Every button of the portal's pages, and the functions that the flow calls, save
// "showProtectedText" and the two that offer a hardened change, which a test may add. Unlike the
// sample pages, it leads nowhere by itself.
inline constexpr wchar_t kHardenedChangeFunctions[] =
    L"homePageHardenedRegActivate defSearchHardenedRegActivate ";

inline std::wstring PageWithEveryButton(std::wstring_view moreFunctions = {}) {
  return LR"(<html><body functions="secToolbarInstallSuccess homePageInstallSuccess )" +
         std::wstring{moreFunctions} +
         L"homePageInstallFail defSearchInstallSuccess defSearchInstallFail keyvaneInstallSuccess "
         LR"(showIeEnableAllButton showKeyvanePopup">)"
         LR"(<i id="enable-safe-search-next"></i><i id="enable-home-page-ok"></i>)"
         LR"(<i id="key-vane-install"></i><i id="hp-int-opts-button"></i>)"
         LR"(<i id="ds-int-opts-button"></i><i id="home-page-install"></i>)"
         LR"(<i id="def-search-install"></i><i id="add-all-extensions-ie"></i><i id="ok"></i>)"
         LR"(<i id="cancel"></i><i id="key-vane-finish"></i><i id="url-param"></i></body></html>)";
}

}  // namespace vo
