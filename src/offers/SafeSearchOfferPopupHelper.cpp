#include "offers/SafeSearchOfferPopupHelper.h"

#include "browsers/chrome/ChromeProfile.h"
#include "browsers/ie/ProtectedDefaults.h"
#include "offers/defaults/HomePage.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "runtime/Failure.h"
#include "runtime/product/Country.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/resources/SafeStringLoader.h"

namespace vo {
namespace {

// One extension of each kind is enough.
bool AreAllExtensionsEnabled() noexcept {
  return (IsExtensionEnabled(kSafeSearchExtensionId) ||
          IsExtensionEnabled(kSecondSafeSearchExtensionId)) &&
         (IsExtensionEnabled(kSecondHomePageExtensionId) ||
          IsExtensionEnabled(kHomePageExtensionId)) &&
         IsExtensionEnabled(kCompanionExtensionId);
}

// What Firefox makes of the product's search engine is its own affair; only a yes goes on.
bool PassesFirefoxGate(IBrowserWindow& browser) noexcept {
  const ComPtr<IFirefoxSearchHelper> helper = Query<IFirefoxSearchHelper>(&browser);
  if (!helper) return true;
  std::wstring name;
  if (!SafeLoadString(name)) return false;
  bool installed = false;
  // A helper that fails may have written anything.
  return SUCCEEDED(TRACE_IF_FAILED(helper->CheckSearchEngine(name.c_str(), &installed))) &&
         installed;
}

}  // namespace

OfferFlags CSafeSearchOfferPopupHelper::EvaluateOffers(BrowserType type,
                                                       IBrowserWindow& browser) noexcept {
  if (!m_records.HasUserKey() || !IsSupportedCountry() || !m_switches.AreOffersAllowed()) {
    return 0;
  }
  if (type == kBrowserTypeFirefox && !PassesFirefoxGate(browser)) return 0;
  if (!m_records.GetComplianceScreenIndex(type)) return 0;
  if (type == kBrowserTypeChrome) return EvaluateChromeOffers();
  return Guarded(OfferFlags{0}, [&] { return EvaluateIEOffers(browser); });
}

OfferFlags CSafeSearchOfferPopupHelper::EvaluateChromeOffers() const noexcept {
  // Reminders reach only the users of the companion extension.
  if (IsReminderInTheWay() && IsExtensionEnabled(kCompanionExtensionId)) return 0;
  return EvaluateChromeExtensionOffer() ? kOfferChromeExtensions : 0;
}

bool CSafeSearchOfferPopupHelper::EvaluateChromeExtensionOffer() const noexcept {
  return CanShowChromeExtensionPopup() &&
         IsTargetDateReached(m_records.GetChromeExtnTargetDate(), Now()) &&
         !AreAllExtensionsEnabled();
}

bool CSafeSearchOfferPopupHelper::CanShowChromeExtensionPopup() const noexcept {
  const CycleState state = StateOf(m_records.GetChromePopupCycle(), Now());
  if (state == CycleState::kRested) TRACE_IF_FAILED(m_records.StartChromePopupCycle());
  return state != CycleState::kResting;
}

OfferFlags CSafeSearchOfferPopupHelper::EvaluateIEOffers(IBrowserWindow& browser) {
  uint32_t major = 0;
  uint32_t minor = 0;
  TRACE_IF_FAILED(browser.GetVersion(&major, &minor));
  if (!m_records.IsProviderAdded(major, minor) || IsReminderInTheWay()) return 0;

  const bool searchBoxDeclined = m_records.GetComplianceScreenIndex(kBrowserTypeIE) ==
                                     ComplianceScreenIndex::kSearchBoxNotAccepted &&
                                 m_records.IsSearchBoxOff(kBrowserTypeIE);
  if (searchBoxDeclined) return 0;

  OfferFlags offers = 0;
  if (EvaluateDefaultSearchOffer(browser)) offers |= kOfferDefaultSearch;
  if (EvaluateHomePageOffer(browser)) offers |= kOfferHomePage;
  return offers;
}

bool CSafeSearchOfferPopupHelper::EvaluateDefaultSearchOffer(IBrowserWindow& browser) {
  const bool allowed = m_switches.IsSearchOfferPopup2Of2Enabled() ||
                       (IsPartnerEdition() && m_switches.IsVirelineDefaultSearchAllowed());
  return allowed && MayOfferIEDefault() && !IsSafeSearchDefault(&browser) &&
         TakeUpIfDue(BrowserDefault::kSearchProvider);
}

bool CSafeSearchOfferPopupHelper::EvaluateHomePageOffer(IBrowserWindow& browser) {
  return m_switches.IsSearchOfferPopup2Of2Enabled() && MayOfferIEDefault() &&
         m_switches.IsHomePageOfferEnabled() && !IsHomePageOurs(kBrowserTypeIE, &browser) &&
         TakeUpIfDue(BrowserDefault::kHomePage);
}

// That protected defaults have stood in an offer's way is reported once for each user.
bool CSafeSearchOfferPopupHelper::MayOfferIEDefault() {
  if (!IsIEDefaultsProtected()) return !m_records.IsSearchBoxOff(kBrowserTypeIE);
  m_ieHardenPinged = m_ieHardenPinged || m_records.WasIEHardenPinged() ||
                     SUCCEEDED(m_ping.SendAnswer(OfferAnswerCode::kDefaultsProtected));
  return false;
}

bool CSafeSearchOfferPopupHelper::TakeUpIfDue(BrowserDefault offer) const noexcept {
  const OfferDue due =
      DecideOfferDue(m_records.GetHistory(offer, kBrowserTypeIE), kBrowserBitIE, Now());
  if (due == OfferDue::kInEveryBrowser) TRACE_IF_FAILED(m_records.ClearPopupDisplayed(offer));
  return due != OfferDue::kNo;
}

bool CSafeSearchOfferPopupHelper::IsReminderInTheWay() const noexcept {
  return IsRecurrenceInTheWay(m_switches.GetRecurrence(), Now());
}

}  // namespace vo
