#include "offers/settings/ToolbarSwitches.h"

#include <initializer_list>

#include "offers/StoredValues.h"
#include "runtime/Failure.h"

namespace vo {
namespace {

// Not kBrowserBitChrome, which an accepted offer sets in the same stored mask.
constexpr uint32_t kSwitchBitChrome = 4;
constexpr uint32_t kEveryBrowser = 7;

constexpr uint32_t kToggledOff = 1;
constexpr uint32_t kToggledOn = 2;

struct NamedDword {
  const wchar_t* name;
  uint32_t value;
};

HRESULT SetAll(const CSettingsKey& key, std::initializer_list<NamedDword> values) noexcept {
  for (const auto& [name, value] : values) RETURN_HR_IF(E_FAIL, FAILED(key.SetDword(name, value)));
  return S_OK;
}

HRESULT WriteAll(const CSettingsKey& key, std::initializer_list<NamedDword> values) noexcept {
  RETURN_IF_FAILED(SetAll(key, values));
  RETURN_HR_IF(E_FAIL, FAILED(key.Commit()));
  return S_OK;
}

// Switching off clears the bit: flipping it would set one that was clear.
uint32_t SwitchedMask(uint32_t mask, BrowserType browser, bool on) noexcept {
  return WithBit(mask, browser == kBrowserTypeChrome ? kSwitchBitChrome : kBrowserBitIE, on);
}

}  // namespace

HRESULT CToolbarSwitches::Read(const CSettingsKey& installOptions, SwitchStates& states) noexcept {
  std::optional<uint32_t> searchMask = 0;
  RETURN_IF_FAILED(ReadOrCreate(kEnabledSafeSearchPerBrowser, searchMask));
  uint32_t shareShown = 0;
  RETURN_IF_FAILED(ReadSafeShareShown(installOptions, shareShown));
  std::optional<uint32_t> shareMask = kEveryBrowser;
  RETURN_IF_FAILED(ReadOrCreate(kVisibleSafeSharePerBrowser, shareMask));
  RETURN_HR_IF(E_FAIL, !shareMask || !kShowSearchBox.For(m_browser));

  std::optional<uint32_t> searchHere = 0;
  RETURN_IF_FAILED(ReadOrCreate(kShowSearchBox.For(m_browser), searchHere));
  std::optional<uint32_t> shareHere = shareShown;
  RETURN_IF_FAILED(ReadOrCreate(kShowSafeShareIn.For(m_browser), shareHere));
  RETURN_HR_IF(E_FAIL, std::exchange(m_commitPending, false) && FAILED(m_key.Commit()));

  states = {.safeSearch = searchHere == 1U && searchMask.has_value(),
            .safeShare = shareHere == 1U && shareShown == 1};
  return S_OK;
}

HRESULT CToolbarSwitches::SwitchSafeSearch(bool on) const noexcept {
  const wchar_t* shownHere = kShowSearchBox.For(m_browser);
  RETURN_HR_IF(E_FAIL, !shownHere);
  const uint32_t mask = m_key.DwordOr(kEnabledSafeSearchPerBrowser, 0);
  return WriteAll(
      m_key, {{kEnabledSafeSearchPerBrowser, SwitchedMask(mask, m_browser, on)}, {shownHere, on}});
}

HRESULT CToolbarSwitches::SwitchSafeShare(bool on) const noexcept {
  const wchar_t* shownHere = kShowSafeShareIn.For(m_browser);
  uint32_t mask = 0;
  RETURN_HR_IF(E_FAIL, !shownHere || FAILED(m_key.GetDword(kVisibleSafeSharePerBrowser, mask)));
  if (on) RETURN_IF_FAILED(SetAll(m_key, {{kShowSafeShare, 1}, {kEnableSafeShare, 1}}));
  return WriteAll(
      m_key, {{kVisibleSafeSharePerBrowser, SwitchedMask(mask, m_browser, on)}, {shownHere, on}});
}

HRESULT CToolbarSwitches::SetSafeSearchToggleState(bool on) const noexcept {
  return SetToggleState(kSafeSearchToggleState, on);
}

HRESULT CToolbarSwitches::SetSafeShareToggleState(bool on) const noexcept {
  return SetToggleState(kSafeShareToggleState, on);
}

HRESULT CToolbarSwitches::ReadSafeShareShown(const CSettingsKey& installOptions,
                                             uint32_t& shown) const noexcept {
  const FrameworkResult read = m_key.GetDword(kShowSafeShare, shown);
  if (read != kSettingsValueMissing) RETURN_HR(SUCCEEDED(read) ? S_OK : E_FAIL);

  const bool enabled = installOptions.DwordOr(L"DisableSafeShare", 0) == 0;
  shown = enabled ? installOptions.DwordOr(L"SafeShareVisible", 0) : 0;
  return WriteAll(m_key, {{kEnableSafeShare, enabled},
                          {kShowSafeShare, shown},
                          {kShowSafeShareIn.ie, shown},
                          {kShowSafeShareIn.chrome, shown},
                          {kVisibleSafeSharePerBrowser, kEveryBrowser}});
}

HRESULT CToolbarSwitches::ReadOrCreate(const wchar_t* name,
                                       std::optional<uint32_t>& value) noexcept {
  uint32_t stored = 0;
  const FrameworkResult read = m_key.GetDword(name, stored);
  if (read == kSettingsValueMissing) {
    m_commitPending = true;
    return SetAll(m_key, {{name, value.value_or(0)}});
  }
  value = SUCCEEDED(read) ? std::optional{stored} : std::nullopt;
  return S_OK;
}

HRESULT CToolbarSwitches::SetToggleState(const PerBrowserValue& value, bool on) const noexcept {
  const wchar_t* name = value.For(m_browser);
  RETURN_HR_IF(E_FAIL, !name);
  return WriteAll(m_key, {{name, on ? kToggledOn : kToggledOff}});
}

}  // namespace vo
