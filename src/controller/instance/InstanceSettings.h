#pragma once

#include "controller/instance/SearchBoxDecision.h"
#include "controller/instance/WindowServices.h"
#include "runtime/features/FeatureManager.h"
#include "runtime/loading/ComponentLoader.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

// The switches by which a window goes. One that cannot be read has its default, and none is cached
// unless its comment says so.
class CInstanceSettings {
 public:
  explicit CInstanceSettings(const CWindowServices& window) noexcept : m_window{window} {}

  // On by default.
  [[nodiscard]] bool IsWebProtectionEnabled() const noexcept;
  [[nodiscard]] bool IsPageBadBlockingEnabled() noexcept;

  // Off by default.
  [[nodiscard]] bool IsSafeBrowseEnabled() const noexcept;
  [[nodiscard]] bool IsWebwardSearchboxAllowed() const noexcept;
  [[nodiscard]] bool MayPingCarryAddress() noexcept;

  // Whether the product has safe browsing at all. Asked once in a process.
  [[nodiscard]] bool ReadSafeBrowseSwitch() const noexcept;

  // No search box after a failure. In the first window of a process, and for a user who has no
  // value yet, the installer's choice overrules the user's.
  [[nodiscard]] SearchBoxDecision DecideSearchBox() const;

  // Kept for Internet Explorer alone.
  void SaveToolbarVisibility(bool visible) const;

  // The store for the window's own lists and records, out of a library whose signature has been
  // checked. Null while that cannot be had.
  [[nodiscard]] const CSettingsStore* EnsureSettingsManager() noexcept;

 private:
  // Not open when the host has no such key.
  [[nodiscard]] CSettingsKey OpenHostSettingsKey(ZString path) const noexcept;
  [[nodiscard]] CSettingsKey OpenToolbarKey() const;

  const CWindowServices& m_window;
  CSettingsStore m_switches;
  CVerifiedComponentLoader m_loader;
  std::optional<CSettingsStore> m_store;
  CHVQFeatureManager m_featureManager;
  CHVQFeatureWrapper m_ratingTelemetryFeature;
};

}  // namespace vo
