#include "guarantee/BGXHelper.h"

#include <optional>

#include "browsers/chrome/ChromeProfile.h"
#include "runtime/Failure.h"
#include "runtime/settings/HVQSettingsHelper.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "support/Text.h"

namespace vo {
namespace {

// As it stands in Chrome's preferences, quotation marks and all.
constexpr std::wstring_view kOfferedLocale = L"\"en_us\"";

bool IsEnabledInConfiguration() noexcept {
  CSettingsKey key;
  if (FAILED(OpenConfigurationKey(kGuaranteeConfigurationKey, key))) return false;
  uint32_t enabled = 0;
  return key.GetDword(kEnabledValue, enabled) == kSettingsValueMissing || enabled != 0;
}

// A missing value reads as 0, and one that cannot be read as nothing.
std::optional<uint32_t> ReadSwitch(const wchar_t* path, const wchar_t* name) noexcept {
  CHVQSettingsHelper settings;
  if (FAILED(TRACE_IF_FAILED(settings.OpenKey(path, CHVQSettingsHelper::IfMissing::kCreate)))) {
    return std::nullopt;
  }
  uint32_t value = 0;
  const HRESULT read = settings.GetDword(name, value);
  if (FAILED(read) && settings.LastResult() != kSettingsValueMissing) return std::nullopt;
  return value;
}

bool HasOfferedLocale() {
  std::wstring locale;
  size_t position = 1;
  return SUCCEEDED(GetChromeCurrentLocale(locale, position)) &&
         EqualsNoCase(locale, kOfferedLocale);
}

}  // namespace

HRESULT CBGXHelper::IsOfferEligible(BrowserType browser, bool& eligible) noexcept {
  eligible = false;
  if (browser != kBrowserTypeChrome) {
    TraceInfo(L"The shopping guarantee is for Chrome alone");
    return S_OK;
  }
  eligible = IsEnabledInConfiguration() &&
             ReadSwitch(kInstallOptionsKey, L"Disable BGX Feature").value_or(1) != 1 &&
             ReadSwitch(kInstallOptionsKey, kShowLaterOffersValue).value_or(0) != 0 &&
             ReadSwitch(kSafeBrowseKey, kEnabledValue).value_or(0) != 0 &&
             Guarded(false, HasOfferedLocale);
  return S_OK;
}

HRESULT CBGXHelper::SendStat(const BGXPing& ping) noexcept {
  RETURN_HR_IF(E_FAIL, !AddPingPair(m_unsent, ping.name, ping.value));
  RETURN_HR_IF(
      E_FAIL, FAILED(m_sender.SendPingPairs(kPingShoppingGuarantee, 0, kUsagePingFlags, m_unsent)));
  m_unsent.clear();
  return S_OK;
}

}  // namespace vo
