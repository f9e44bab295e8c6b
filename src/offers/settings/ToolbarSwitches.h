#pragma once

#include <optional>

#include "browsers/settings/UserSettings.h"
#include "runtime/settings/SettingsKey.h"

namespace vo {

// The two switches of the settings pop-up.
struct SwitchStates {
  bool safeSearch = false;
  bool safeShare = false;
};

// The switches of one browser, as the user's toolbar key stores them. Built on the stack for one
// operation. Every failure is E_FAIL, and so is any browser but Internet Explorer and Chrome.
class CToolbarSwitches {
 public:
  CToolbarSwitches(CSettingsKey userKey, BrowserType browser) noexcept
      : m_key{std::move(userKey)}, m_browser{browser} {}

  // Creates the values that are missing, those of safe share as the installer's options say.
  [[nodiscard]] HRESULT Read(const CSettingsKey& installOptions, SwitchStates& states) noexcept;

  [[nodiscard]] HRESULT SwitchSafeSearch(bool on) const noexcept;
  [[nodiscard]] HRESULT SwitchSafeShare(bool on) const noexcept;

  // Tells the user's own choice from a default.
  HRESULT SetSafeSearchToggleState(bool on) const noexcept;
  HRESULT SetSafeShareToggleState(bool on) const noexcept;

 private:
  [[nodiscard]] HRESULT ReadSafeShareShown(const CSettingsKey& installOptions,
                                           uint32_t& shown) const noexcept;

  // `value` is what a missing value starts with, and is left empty by one that cannot be read.
  // Only a failed write is a failure.
  [[nodiscard]] HRESULT ReadOrCreate(const wchar_t* name, std::optional<uint32_t>& value) noexcept;

  [[nodiscard]] HRESULT SetToggleState(const PerBrowserValue& value, bool on) const noexcept;

  const CSettingsKey m_key;
  const BrowserType m_browser;
  bool m_commitPending = false;
};

}  // namespace vo
