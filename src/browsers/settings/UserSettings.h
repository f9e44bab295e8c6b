// What the toolbar remembers about one Windows user: three keys of the settings store, and the
// names of their values. A time is 8 bytes of UnixTime, 0 for none; a date is FormatDate's text.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/host/BrowserType.h"

namespace vo {

struct UserKeyPaths {
  std::wstring toolbar;
  std::wstring defaultSearch;
  std::wstring homePage;
};

// Of the user whom the calling thread acts for. All three are empty when that cannot be told.
[[nodiscard]] UserKeyPaths CurrentUserKeyPaths() noexcept;

// A value that Internet Explorer and Chrome each have their own of.
struct PerBrowserValue {
  const wchar_t* ie;
  const wchar_t* chrome;

  // Null for any other browser.
  [[nodiscard]] constexpr const wchar_t* For(BrowserType browser) const noexcept {
    return browser == kBrowserTypeIE ? ie : browser == kBrowserTypeChrome ? chrome : nullptr;
  }
};

// The bits of the "...PerBrowser" masks. The settings pop-up alone has another bit for Chrome, in
// the same stored values.
inline constexpr uint32_t kBrowserBitIE = 1;
inline constexpr uint32_t kBrowserBitChrome = 2;

// 0 for any other browser.
[[nodiscard]] constexpr uint32_t BrowserBit(BrowserType browser) noexcept {
  return browser == kBrowserTypeIE       ? kBrowserBitIE
         : browser == kBrowserTypeChrome ? kBrowserBitChrome
                                         : 0;
}

// Each of the three keys has its own.
inline constexpr wchar_t kPopupDisplayedPerBrowser[] = L"PopupDisplayedPerBrowser";

// The toolbar key.
inline constexpr wchar_t kLegacyShowSearchBox[] = L"ShowSearchBox";
inline constexpr PerBrowserValue kShowSearchBox{L"ShowSearchBox_IE", L"ShowSearchBox_Chrome"};
inline constexpr PerBrowserValue kComplianceScreenIndex{L"ComplianceScreenIndex_IE",
                                                        L"ComplianceScreenIndex_Chrome"};
inline constexpr PerBrowserValue kSearchBoxBornDate{L"SearchBoxBornDate_IE",
                                                    L"SearchBoxBornDate_Chrome"};
inline constexpr PerBrowserValue kSearchBoxUseCount{L"SearchBoxUseCount_IE",
                                                    L"SearchBoxUseCount_Chrome"};
inline constexpr wchar_t kEnabledSafeSearchPerBrowser[] = L"EnabledSafeSearchPerBrowser";
inline constexpr wchar_t kWaitTimeToShowSafeSearchPopup[] = L"WaitTimeToShowSafeSearchPopup";
inline constexpr wchar_t kChromeExtnTargetDate[] = L"ChromeExtnTargetDate";
inline constexpr wchar_t kChromeExtnShowPopupMaxCount[] = L"ChromeExtnShowPopupMaxCount";
inline constexpr wchar_t kChromeExtnShowPopupCounter[] = L"ChromeExtnShowPopupCounter";
inline constexpr wchar_t kChromeExtnPopupLastShownTime[] = L"ChromeExtnPopupLastShownTime";
inline constexpr wchar_t kBlockPageBornDate[] = L"BlockPageBornDate";
inline constexpr wchar_t kChromeToolbarVisible[] = L"ChromeToolbarVisible";
inline constexpr wchar_t kIEToolbarVisible[] = L"IEToolbarVisible";

// The toolbar key: the set-up of the search provider.
inline constexpr wchar_t kAddSearchProvider[] = L"AddSearchProvider";
inline constexpr wchar_t kEnableSearchBox[] = L"EnableSearchBox";
inline constexpr PerBrowserValue kBrowserVersion{L"IEVersion", L"ChromeVersion"};
inline constexpr wchar_t kAppData[] = L"AppData";
inline constexpr wchar_t kDspLatestUrlIE[] = L"DSP_Latest_URL_IE";
inline constexpr wchar_t kPrevDspForIE[] = L"PrevDSPForIE";

// One value for each version of Internet Explorer: "AddSearchProvider_IE_11.0".
[[nodiscard]] std::wstring AddSearchProviderValueName(uint32_t major, uint32_t minor);

// The toolbar key: the settings pop-up.
inline constexpr wchar_t kShowSafeShare[] = L"ShowSafeShare";
inline constexpr wchar_t kEnableSafeShare[] = L"EnableSafeShare";
inline constexpr wchar_t kVisibleSafeSharePerBrowser[] = L"VisibleSafeSharePerBrowser";
inline constexpr PerBrowserValue kShowSafeShareIn{L"ShowSafeShare_IE", L"ShowSafeShare_Chrome"};
inline constexpr PerBrowserValue kSafeShareToggleState{L"SafeShareToggleState_IE",
                                                       L"SafeShareToggleState_Chrome"};
inline constexpr PerBrowserValue kSafeSearchToggleState{L"SafeSearchToggleState_IE",
                                                        L"SafeSearchToggleState_Chrome"};

// The default-search key and the home-page key each have their own.
inline constexpr PerBrowserValue kLastProductVersion{L"LastProductVersion_IE",
                                                     L"LastProductVersion_Chrome"};
inline constexpr wchar_t kBornDateIE[] = L"BornDate_IE";

// The default-search key.
inline constexpr wchar_t kDefaultSearchOfferTargetDate[] = L"DefaultSearchOfferTargetDate";
inline constexpr wchar_t kLegacyLastProductVersion[] = L"LastProductVersion";
inline constexpr wchar_t kIsTalvorSafeSearchDefault[] = L"IsTalvorSafeSearchDefault";
inline constexpr wchar_t kIsIEHardenPinged[] = L"IsIEHardenPinged";

// The home-page key.
inline constexpr wchar_t kHomePageDefaultUrl[] = L"HomePageDefaultURL";
inline constexpr wchar_t kIsTalvorHomePageDefault[] = L"IsTalvorHomePageDefault";
inline constexpr wchar_t kHomepageTargetDate[] = L"HomepageTargetDate";
inline constexpr PerBrowserValue kHomePageSetDate{L"HomePageSetDateForIE",
                                                  L"HomePageSetDateForChrome"};
inline constexpr PerBrowserValue kPreviousHomePage{L"PreviousHomePage_IE",
                                                   L"PreviousHomePage_Chrome"};

}  // namespace vo
