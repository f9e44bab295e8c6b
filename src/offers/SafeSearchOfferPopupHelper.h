#pragma once

#include "offers/OfferPing.h"
#include "offers/pacing/OfferRecords.h"
#include "offers/pacing/OfferSwitches.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

// Finds the offers that a window's user is to be made now: it fetches what the rules in
// OfferRules.h go by, and leaves out what the user already has. Used on the window's thread.
class CSafeSearchOfferPopupHelper {
 public:
  // None in Firefox, for which no answers are kept. An offer that has become due again has its
  // earlier answers or showings forgotten.
  [[nodiscard]] OfferFlags EvaluateOffers(BrowserType type, IBrowserWindow& browser) noexcept;

 private:
  [[nodiscard]] OfferFlags EvaluateChromeOffers() const noexcept;
  [[nodiscard]] bool EvaluateChromeExtensionOffer() const noexcept;
  [[nodiscard]] bool CanShowChromeExtensionPopup() const noexcept;

  [[nodiscard]] OfferFlags EvaluateIEOffers(IBrowserWindow& browser);
  [[nodiscard]] bool EvaluateDefaultSearchOffer(IBrowserWindow& browser);
  [[nodiscard]] bool EvaluateHomePageOffer(IBrowserWindow& browser);
  [[nodiscard]] bool MayOfferIEDefault();
  [[nodiscard]] bool TakeUpIfDue(BrowserDefault offer) const noexcept;

  [[nodiscard]] bool IsReminderInTheWay() const noexcept;

  COfferRecords m_records;
  COfferSwitches m_switches;
  COfferPing m_ping;
  bool m_ieHardenPinged = false;
};

}  // namespace vo
