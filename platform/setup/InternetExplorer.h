#pragma once

namespace vo::standin {

// Below HKEY_CURRENT_USER.
inline constexpr wchar_t kSearchScopesKey[] =
    LR"(Software\Microsoft\Internet Explorer\SearchScopes)";
inline constexpr wchar_t kProtectedDefaultsKey[] =
    LR"(Software\Microsoft\Internet Explorer\)"
    L"EUPP Protected - It is a violation of Windows Policy to modify. See aka.ms/browserpolicy";

// Gives the machine and the user the registry of an Internet Explorer 11 whose one search provider
// is "Example Search". A user who has search providers already keeps them.
void SetUpInternetExplorer();

// Gives the user the store that guards Internet Explorer's home page and search provider.
void ProtectInternetExplorerDefaults();

}  // namespace vo::standin
