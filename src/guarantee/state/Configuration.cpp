#include "guarantee/state/Configuration.h"

#include "runtime/Failure.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {
namespace {

constexpr wchar_t kBlacklistKey[] = L"QVO\\BGX\\BGX_BlacklistedDomains";

}  // namespace

HRESULT ReadBlacklist(std::vector<std::wstring>& blacklist) noexcept {
  CSettingsKey key;
  const HRESULT opened = OpenConfigurationKey(kBlacklistKey, key);
  if (opened == kSettingsValueMissing) {
    TraceInfo(L"No site is blacklisted");
    return S_OK;
  }
  RETURN_HR_IF(E_FAIL, FAILED(opened) || FAILED(key.GetValueNames(blacklist)));
  return S_OK;
}

}  // namespace vo
