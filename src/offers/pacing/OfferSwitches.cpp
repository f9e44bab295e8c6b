#include "offers/pacing/OfferSwitches.h"

#include "offers/StoredValues.h"
#include "runtime/Trace.h"
#include "runtime/settings/SettingsKeys.h"

namespace vo {
namespace {

// That the servers have not said is worth telling apart from a value that cannot be read, which
// the store traces itself.
uint32_t ServerSwitch(const CSettingsStore& store, const wchar_t* key, const wchar_t* name,
                      uint32_t fallback) noexcept {
  uint32_t value = fallback;
  if (store.GetDword(key, name, value) == kSettingsValueMissing) {
    TraceInfo(L"{} has no value {}", key, name);
  }
  return value;
}

}  // namespace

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
  return ServerSwitch(m_store, kServerHomePageKey, kEnabledValue, 1) == 1;
}

bool COfferSwitches::IsVirelineDefaultSearchAllowed() const noexcept {
  return ServerSwitch(m_store, kServerDefaultSearchKey, L"VirelineDefaultSearchFeatureDisable",
                      0) != 1;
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
