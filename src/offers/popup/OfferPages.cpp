#include "offers/popup/OfferPages.h"

#include "support/Text.h"

namespace vo {
namespace {

using enum OfferAction;

constexpr wchar_t kSearchBoxPage[] = L"page1";
constexpr wchar_t kOnlySearchBoxPage[] = L"page1SSstandalone";
constexpr wchar_t kDefaultSearchPage[] = L"page2";
constexpr wchar_t kOnlyDefaultSearchPage[] = L"page2SSstandalone";
constexpr wchar_t kHomePagePage[] = L"page3";
constexpr wchar_t kOnlyHomePagePage[] = L"page3HPstandalone";
constexpr wchar_t kChromeExtensionsPage[] = L"ChromeEnableAllPage";

struct Control {
  std::wstring_view name;
  OfferAction action;
  bool anyEvent = false;
};

constexpr Control kControls[] = {
    {L"YestoOffer_SS", kAcceptSearchBox},
    {L"YestoOffer_DS", kAcceptDefaultSearch},
    {L"YestoOffer_HS", kAcceptHomePage},
    {L"YestoOffer_ChromeAll", kAcceptChromeExtensions},
    {L"NoThanks_SS", kDeclineSearchBox, true},
    {L"NoThanks_DS", kDeclineDefaultSearch},
    {L"NoThanks_HS", kDeclineHomePage},
    {L"NoThanks_ChromeAll", kDeclineChromeExtensions},
    {L"skipAll_DS", kSkipAll},
    {L"Privacy", kOpenPrivacyStatement, true},
    {L"Agreement", kOpenLicenceAgreement, true},
};

}  // namespace

std::optional<OfferAction> ActionOf(std::wstring_view elementId, bool isButtonClick) noexcept {
  for (const Control& control : kControls) {
    if (StartsWithNoCase(elementId, control.name) && (isButtonClick || control.anyEvent)) {
      return control.action;
    }
  }
  return std::nullopt;
}

const wchar_t* FirstOfferPage(OfferFlags offers, BrowserType browser) noexcept {
  if (offers == kOfferHomePage) return kOnlyHomePagePage;
  if (offers == kOfferDefaultSearch) return kOnlyDefaultSearchPage;
  if (offers & kOfferSearchBox) {
    return browser == kBrowserTypeChrome ? kOnlySearchBoxPage : kSearchBoxPage;
  }
  if (offers & kOfferDefaultSearch) return kDefaultSearchPage;
  return offers & kOfferChromeExtensions ? kChromeExtensionsPage : nullptr;
}

const wchar_t* OfferPageAfter(OfferAction action, OfferFlags offers, BrowserType browser) noexcept {
  const wchar_t* homePage = offers & kOfferHomePage ? kHomePagePage : nullptr;
  switch (action) {
    case kAcceptSearchBox:
      if (browser == kBrowserTypeChrome) return nullptr;
      return offers & kOfferDefaultSearch ? kDefaultSearchPage : homePage;
    case kAcceptDefaultSearch:
    case kDeclineDefaultSearch: return homePage;
    default: return nullptr;
  }
}

}  // namespace vo
