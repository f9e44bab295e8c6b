#include "runtime/telemetry/StatisticsStore.h"

#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

FrameworkResult CStatisticsStore::FinalConstruct() noexcept {
  ComPtr<IQkSettingsManager> manager;
  const FrameworkResult created = CreateSettingsManager(manager);
  RETURN_HR_IF(created, FAILED(created) && created != kFrameworkNoInterface);
  m_manager = Query<IQkSettingsManager2>(manager);
  if (m_manager) return kFrameworkOk;
  TraceError(L"The statistics store has no settings manager");
  return kFrameworkFalse;
}

HRESULT CStatisticsStore::ReadCounter(const wchar_t* name, uint32_t& value) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  ComPtr<IQkSettingsKey2> key;
  RETURN_IF_FAILED(OpenOrCreateKey(key));

  const FrameworkResult result = key->GetDword(name, &value);
  if (result == kSettingsValueMissing) {
    TRACE_IF_FAILED(key->SetDword(name, value));
    return Commit(*key);
  }
  return FAILED(TRACE_IF_FAILED(result)) ? E_FAIL : S_OK;
}

HRESULT CStatisticsStore::WriteCounter(const wchar_t* name, uint32_t value) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  ComPtr<IQkSettingsKey2> key;
  RETURN_IF_FAILED(OpenOrCreateKey(key));
  return FAILED(TRACE_IF_FAILED(key->SetDword(name, value))) ? E_FAIL : Commit(*key);
}

HRESULT CStatisticsStore::IncrementCounter(const wchar_t* name) noexcept {
  const qk::CScopedLock lock{m_incrementLock};
  uint32_t value = 0;
  RETURN_IF_FAILED(ReadCounter(name, value));
  return WriteCounter(name, value + 1);
}

HRESULT CStatisticsStore::OpenOrCreateKey(ComPtr<IQkSettingsKey2>& key) noexcept {
  RETURN_HR_IF(E_FAIL, !m_manager);
  FrameworkResult result = m_manager->OpenKey(kStatisticsKey, key.Put());
  if (result == kSettingsValueMissing) result = m_manager->CreateKey(kStatisticsKey, key.Put());
  return FAILED(TRACE_IF_FAILED(result)) || !key ? E_FAIL : S_OK;
}

HRESULT CStatisticsStore::Commit(IQkSettingsKey2& key) noexcept {
  return FAILED(TRACE_IF_FAILED(m_manager->CommitKey(&key, CommitFlags::kNone))) ? E_FAIL : S_OK;
}

}  // namespace vo
