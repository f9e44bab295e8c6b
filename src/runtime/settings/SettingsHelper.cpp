#include "runtime/settings/SettingsHelper.h"

#include <memory>

#include "runtime/Failure.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {
namespace {

constinit qk::CCriticalSection g_sharedSettingsHelperLock;
constinit CSettingsHelper* g_sharedSettingsHelper = nullptr;
constinit uint32_t g_sharedSettingsHelperRefs = 0;

HRESULT AsPlainResult(FrameworkResult result) noexcept {
  if (SUCCEEDED(result)) return S_OK;
  return result == kFrameworkOutOfMemory ? E_OUTOFMEMORY : E_FAIL;
}

// The store cannot be asked whether a value exists, only to read it as one type after another.
// Answers kFrameworkOk, kSettingsValueMissing, or a failure.
FrameworkResult ProbeValue(IQkSettingsKey2& key, const wchar_t* name) noexcept {
  const auto fromSizeQuery = [](FrameworkResult result) {
    if (result == kSettingsBufferTooSmall) return kFrameworkOk;
    return FAILED(result) ? result : kFrameworkFail;
  };
  uint32_t scratch = 0;
  FrameworkResult result = fromSizeQuery(key.GetString(name, nullptr, &scratch));
  if (result == kSettingsTypeMismatch) result = key.GetDword(name, &scratch);
  if (result == kSettingsTypeMismatch) {
    result = fromSizeQuery(key.GetBinary(name, nullptr, &scratch));
  }
  return result;
}

}  // namespace

HRESULT CSettingsHelper::Initialize() noexcept {
  const qk::CScopedLock lock{m_lock};
  if (m_initialized) return S_OK;
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    ComPtr<IQkSettingsManager> manager;
    RETURN_HR_IF(E_FAIL, FAILED(CreateSettingsManager(manager)));
    m_manager = Query<IQkSettingsManager2>(manager);
    RETURN_HR_IF(E_FAIL, !m_manager);

    wchar_t user[MAX_PATH];
    DWORD length = MAX_PATH;
    RETURN_HR_IF(E_FAIL, !GetUserNameW(user, &length));
    if (FAILED(m_manager->AttachUser(user)) && FAILED(m_manager->RegisterUser(user))) {
      TraceWarning(L"The settings store does not take the user");
    }
    m_userName = user;
    m_initialized = true;
    return S_OK;
  });
}

HRESULT CSettingsHelper::OpenKey(KeyScope scope, ZString path, CSettingsKey& key) const noexcept {
  key = {};
  RETURN_HR_IF(E_FAIL, !m_initialized);
  const FrameworkResult result =
      scope == KeyScope::kUser ? m_manager->OpenUserKey(m_userName.c_str(), path.Get(), key.Put())
                               : m_manager->OpenKey(path.Get(), key.Put());
  if (result == kSettingsValueMissing || result == kFrameworkFalse) return S_FALSE;
  if (SUCCEEDED(result)) return S_OK;
  TraceError(L"Key {}: {:#010x}", path.Get(), static_cast<uint32_t>(result));
  return E_FAIL;
}

HRESULT CSettingsHelper::CreateKey(KeyScope scope, ZString path, CSettingsKey& key) const noexcept {
  key = {};
  RETURN_HR_IF(E_FAIL, !m_initialized);
  const FrameworkResult result =
      scope == KeyScope::kUser ? m_manager->CreateUserKey(m_userName.c_str(), path.Get(), key.Put())
                               : m_manager->CreateKey(path.Get(), key.Put());
  if (SUCCEEDED(TRACE_IF_FAILED(result)) && SUCCEEDED(CommitKey(key))) return S_OK;
  TraceError(L"Cannot create key {}", path.Get());
  key = {};
  return E_FAIL;
}

FrameworkResult CSettingsHelper::CommitKey(const CSettingsKey& key) const noexcept {
  if (!m_initialized) return S_FALSE;
  RETURN_HR(m_manager->CommitKey(key.Get(), CommitFlags::kNone));
}

FrameworkResult CSettingsHelper::RemoveKey(ZString path) const noexcept {
  if (!m_initialized) return S_FALSE;
  RETURN_HR(m_manager->RemoveKey(path.Get(), 0));
}

HRESULT CSettingsHelper::DeleteKey(ZString path) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_initialized);
  if (m_manager->DeleteKey(path.Get()) == kFrameworkOk) return S_OK;
  TraceError(L"Cannot delete key {}", path.Get());
  return E_FAIL;
}

HRESULT CSettingsHelper::AdviseChange(ZString path, IQkSettingsChangeSink* sink,
                                      uint32_t& cookie) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_initialized);
  RETURN_HR_IF(E_FAIL, FAILED(m_manager->AdviseKeyChange(path.Get(), 0, 0, sink, 0, &cookie)));
  return S_OK;
}

HRESULT CSettingsHelper::UnadviseChange(uint32_t cookie) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_initialized);
  if (SUCCEEDED(m_manager->UnadviseKeyChange(cookie))) return S_OK;
  TraceError(L"Cannot end change notification {}", cookie);
  return E_FAIL;
}

HRESULT CSettingsHelper::OpenMachineKey(ZString path, CSettingsKey& key) const noexcept {
  return OpenKey(KeyScope::kMachine, path, key);
}

HRESULT CSettingsHelper::CreateMachineKey(ZString path, CSettingsKey& key) const noexcept {
  return CreateKey(KeyScope::kMachine, path, key);
}

HRESULT CSettingsHelper::ValueExists(ZString path, ZString name, bool& exists) const noexcept {
  exists = false;
  CSettingsKey key;
  RETURN_IF_FAILED(OpenMachineKey(path, key));
  RETURN_HR_IF(E_OUTOFMEMORY, !key);
  const FrameworkResult result = ProbeValue(*key.Get(), name.Get());
  exists = result == kFrameworkOk;
  RETURN_HR_IF(E_FAIL, !exists && result != kSettingsValueMissing);
  return S_OK;
}

HRESULT CSettingsHelper::GetDword(ZString path, ZString name, uint32_t& value) const noexcept {
  CSettingsKey key;
  const HRESULT opened = OpenMachineKey(path, key);
  if (!key) return opened;
  RETURN_HR(AsPlainResult(key.GetDword(name, value)));
}

HRESULT CSettingsHelper::GetString(ZString path, ZString name, std::wstring& text) const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenForReading(path, key));
  RETURN_HR(AsPlainResult(key.GetString(name, text)));
}

HRESULT CSettingsHelper::EnumValueNames(ZString path,
                                        std::vector<std::wstring>& names) const noexcept {
  CSettingsKey key;
  // A key that does not open is a failure: an empty list would say that it has no values.
  RETURN_IF_FAILED(OpenForReading(path, key));
  return AsPlainResult(key.GetValueNames(names));
}

HRESULT CSettingsHelper::SetDword(ZString path, ZString name, uint32_t value) const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenForWriting(path, key));
  RETURN_HR_IF(E_FAIL, FAILED(key.SetDword(name, value)) || FAILED(CommitKey(key)));
  return S_OK;
}

HRESULT CSettingsHelper::SetString(ZString path, ZString name, ZString text) const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenForWriting(path, key));
  RETURN_HR_IF(E_FAIL, FAILED(key.SetString(name, text)) || FAILED(CommitKey(key)));
  return S_OK;
}

HRESULT CSettingsHelper::OpenForReading(ZString path, CSettingsKey& key) const noexcept {
  RETURN_IF_FAILED(OpenMachineKey(path, key));
  if (key) return S_OK;
  TraceError(L"No key {}", path.Get());
  return E_FAIL;
}

HRESULT CSettingsHelper::OpenForWriting(ZString path, CSettingsKey& key) const noexcept {
  if (SUCCEEDED(OpenMachineKey(path, key)) && key) return S_OK;
  if (SUCCEEDED(CreateMachineKey(path, key))) return S_OK;
  // Somebody else may have been quicker to create it.
  return OpenForReading(path, key);
}

SharedSettingsHelper AcquireSharedSettingsHelper() noexcept {
  const qk::CScopedLock lock{g_sharedSettingsHelperLock};
  if (!g_sharedSettingsHelper) {
    g_sharedSettingsHelper =
        Guarded(nullptr, [] { return std::make_unique<CSettingsHelper>(); }).release();
  }
  if (g_sharedSettingsHelper) ++g_sharedSettingsHelperRefs;
  return SharedSettingsHelper{g_sharedSettingsHelper};
}

void ReleaseSharedSettingsHelper(CSettingsHelper* helper) noexcept {
  const qk::CScopedLock lock{g_sharedSettingsHelperLock};
  if (--g_sharedSettingsHelperRefs > 0) return;
  g_sharedSettingsHelper = nullptr;
  delete helper;
}

}  // namespace vo
