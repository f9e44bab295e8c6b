#include "search/provider/SearchCounter.h"

#include "browsers/settings/UserSettings.h"
#include "runtime/Failure.h"
#include "runtime/channels/StatsChannel.h"
#include "runtime/user/UserSid.h"

namespace vo {

HRESULT CSearchCounter::IncrementUseCount(BrowserType browser) {
  RETURN_IF_FAILED(ConnectSettings());
  if (m_keyPath.empty()) m_keyPath = CurrentUserKeyPaths().toolbar;
  RETURN_HR_IF(E_FAIL, m_keyPath.empty());

  CSettingsKey key;
  RETURN_IF_FAILED(m_settings->OpenKey(m_keyPath, key));
  const wchar_t* name = kSearchBoxUseCount.For(browser);
  return name ? key.WriteDword(name, key.DwordOr(name, 0) + 1) : S_FALSE;
}

HRESULT CSearchCounter::ReportSearch() {
  std::wstring sid;
  if (!GetProcessUserSidString(sid) || sid.empty()) return S_OK;
  const uint32_t today = GetTodayAsNumber();
  RETURN_HR_IF(E_FAIL, today == 0);
  RETURN_HR(SendStatsWriteRequest(sid.c_str(), L"SAFESEARCH_COUNT", today));
}

HRESULT CSearchCounter::ConnectSettings() noexcept {
  if (m_settings) return S_OK;
  ComPtr<IQkSettingsManager> manager;
  RETURN_IF_FAILED(LoadSettingsComponent(m_settingsLoader));
  RETURN_IF_FAILED(m_settingsLoader.CreateObject(CLSID_QkSettingsManager, manager));
  m_settings.emplace(std::move(manager));
  return S_OK;
}

}  // namespace vo
