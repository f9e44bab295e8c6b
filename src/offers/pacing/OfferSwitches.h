#pragma once

#include "offers/pacing/OfferRules.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

// What the installer and the product's servers say of offers, for all users. Each call asks anew.
class COfferSwitches {
 public:
  // Only an installer that has said so allows them.
  [[nodiscard]] bool AreOffersAllowed() const noexcept;
  [[nodiscard]] Recurrence GetRecurrence() const noexcept;

  // The first is for the pop-up as a whole, the second for its default-search and home-page pages.
  // Both are on by default, but off while the settings are out of reach.
  [[nodiscard]] bool IsSearchOfferPopup1Of2Enabled() const noexcept;
  [[nodiscard]] bool IsSearchOfferPopup2Of2Enabled() const noexcept;

  // True unless the servers have said otherwise.
  [[nodiscard]] bool IsHomePageOfferEnabled() const noexcept;
  [[nodiscard]] bool IsVirelineDefaultSearchAllowed() const noexcept;

 private:
  [[nodiscard]] CSettingsKey InstallOptions() const noexcept;
  [[nodiscard]] bool IsInstallOptionOn(const wchar_t* name) const noexcept;

  CSettingsStore m_store;
};

}  // namespace vo
