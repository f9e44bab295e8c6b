#include "search/provider/SearchCounter.h"

#include "browsers/settings/UserSettings.h"
#include "runtime/Failure.h"
#include "runtime/channels/StatsChannel.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/user/UserSid.h"

namespace vo {

HRESULT CSearchCounter::IncrementUseCount(BrowserType browser) {
  RETURN_IF_FAILED(ConnectSettings());
  if (m_userSid.empty()) m_userSid = ReadTokenUserSid();
  RETURN_HR_IF(E_FAIL, m_userSid.empty());

  CSettingsKey key;
  RETURN_IF_FAILED(m_settings->OpenKey(Format(L"{}\\{}", kToolbarKey, m_userSid), key));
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
