// The keys of the settings store that more than one feature uses.
#pragma once

namespace vo {

// Product-wide settings.
inline constexpr wchar_t kToolbarKey[] = L"Dynamic\\QVO\\Settings\\Toolbar";
inline constexpr wchar_t kInstallOptionsKey[] = L"Dynamic\\QVO\\Settings\\InstOps";
inline constexpr wchar_t kStatisticsKey[] = L"Dynamic\\QVO\\Settings\\Statistics";
inline constexpr wchar_t kWebProtectionKey[] = L"Dynamic\\QVO\\Settings\\WebProtection";
inline constexpr wchar_t kSafeBrowseKey[] = L"Dynamic\\QVO\\Settings\\SafeBrowse\\SafeBrowse";
inline constexpr wchar_t kGuaranteeKey[] = L"Dynamic\\QVO\\Settings\\BGX";

// The product configuration, which is only read.
inline constexpr wchar_t kProductConfigurationKey[] = L"QVO\\Product";
inline constexpr wchar_t kGuaranteeConfigurationKey[] = L"QVO\\BGX";

// Switches that the product's servers set.
inline constexpr wchar_t kServerHomePageKey[] = L"WZK\\QVO\\Homepage";
inline constexpr wchar_t kServerDefaultSearchKey[] = L"WZK\\QVO\\DefaultSearch";

// The switch of a feature's key.
inline constexpr wchar_t kEnabledValue[] = L"Enabled";

// Options of the installer.
inline constexpr wchar_t kDisableSearchBoxValue[] = L"DisableWebwardSearchbox";
inline constexpr wchar_t kShowLaterOffersValue[] = L"ShowSearchOfferPopup2Of2";

// Sub-keys of the user's toolbar key.
inline constexpr wchar_t kHomePageSubKey[] = L"Homepage";
inline constexpr wchar_t kDefaultSearchSubKey[] = L"DefaultSearch";

}  // namespace vo
