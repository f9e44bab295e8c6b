#include "offers/pacing/OfferSwitches.h"

#include "offers/StoredValues.h"
#include "runtime/settings/SettingsKeys.h"

namespace vo {

bool COfferSwitches::AreOffersAllowed() const noexcept {
  return InstallOptions().DwordOr(kDisableSearchBoxValue, 1) != 1;
}

Recurrence COfferSwitches::GetRecurrence() const noexcept {
  const CSettingsKey key = InstallOptions();
  return {.pending = DwordOf(key, L"PendingRecurrences"), .next = TimeOf(key, L"NextRecurrence")};
}

bool COfferSwitches::IsSearchOfferPopup1Of2Enabled() const noexcept {
  return IsInstallOptionOn(L"ShowSearchOfferPopup1Of2");
}

bool COfferSwitches::IsSearchOfferPopup2Of2Enabled() const noexcept {
  return IsInstallOptionOn(kShowLaterOffersValue);
}

bool COfferSwitches::IsHomePageOfferEnabled() const noexcept {
  return m_store.DwordOr(kServerHomePageKey, kEnabledValue, 1) == 1;
}

bool COfferSwitches::IsVirelineDefaultSearchAllowed() const noexcept {
  return m_store.DwordOr(kServerDefaultSearchKey, L"VirelineDefaultSearchFeatureDisable", 0) != 1;
}

CSettingsKey COfferSwitches::InstallOptions() const noexcept {
  CSettingsKey key;
  m_store.CreateKey(kInstallOptionsKey, key);
  return key;
}

bool COfferSwitches::IsInstallOptionOn(const wchar_t* name) const noexcept {
  const CSettingsKey key = InstallOptions();
  return key && key.DwordOr(name, 1) != 0;
}

}  // namespace vo
