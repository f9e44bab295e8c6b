#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/settings/SettingsKey.h"
#include "sdk/base/Locks.h"
#include "support/Handles.h"

namespace vo {

enum class KeyScope { kMachine, kUser };

// One call for each value, with plain HRESULTs. It keeps no key and no value, so each call sees the
// store as it is. Any thread may call; everything fails until Initialize has succeeded.
class CSettingsHelper final : public CObjectBase {
 public:
  CSettingsHelper() noexcept = default;
  ~CSettingsHelper() override = default;

  // Does nothing after its first success.
  [[nodiscard]] HRESULT Initialize() noexcept;

  // S_FALSE, and no key, when there is none.
  HRESULT OpenKey(KeyScope scope, ZString path, CSettingsKey& key) const noexcept;
  // The key is stored at once.
  HRESULT CreateKey(KeyScope scope, ZString path, CSettingsKey& key) const noexcept;
  // These two answer the store's own result, and S_FALSE without a store.
  FrameworkResult CommitKey(const CSettingsKey& key) const noexcept;
  FrameworkResult RemoveKey(ZString path) const noexcept;
  HRESULT DeleteKey(ZString path) const noexcept;

  // The store holds the sink, and calls it on any thread, until the cookie is given back.
  HRESULT AdviseChange(ZString path, IQkSettingsChangeSink* sink, uint32_t& cookie) const noexcept;
  HRESULT UnadviseChange(uint32_t cookie) const noexcept;

  // The rest works on machine keys. A failed read leaves its out value alone.
  HRESULT OpenMachineKey(ZString path, CSettingsKey& key) const noexcept;
  HRESULT CreateMachineKey(ZString path, CSettingsKey& key) const noexcept;

  // E_OUTOFMEMORY when the key is missing.
  HRESULT ValueExists(ZString path, ZString name, bool& exists) const noexcept;
  // S_FALSE when the key is missing, E_FAIL when only the value is.
  HRESULT GetDword(ZString path, ZString name, uint32_t& value) const noexcept;
  HRESULT GetString(ZString path, ZString name, std::wstring& text) const noexcept;
  // Appends to `names`. E_FAIL when the key is missing.
  HRESULT EnumValueNames(ZString path, std::vector<std::wstring>& names) const noexcept;

  // Create the key when it is missing, and commit.
  HRESULT SetDword(ZString path, ZString name, uint32_t value) const noexcept;
  HRESULT SetString(ZString path, ZString name, ZString text) const noexcept;

 private:
  HRESULT OpenForReading(ZString path, CSettingsKey& key) const noexcept;
  HRESULT OpenForWriting(ZString path, CSettingsKey& key) const noexcept;

  qk::CCriticalSection m_lock;
  std::atomic<bool> m_initialized = false;  // the two below no longer change
  ComPtr<IQkSettingsManager2> m_manager;
  std::wstring m_userName;
};

// A share in the one helper of the process, which lives for as long as anybody holds a share.
void ReleaseSharedSettingsHelper(CSettingsHelper* helper) noexcept;
using SharedSettingsHelper = Unique<CSettingsHelper*, ReleaseSharedSettingsHelper>;

// Empty when out of memory. Its user calls Get()->Initialize() before anything else.
[[nodiscard]] SharedSettingsHelper AcquireSharedSettingsHelper() noexcept;

}  // namespace vo
