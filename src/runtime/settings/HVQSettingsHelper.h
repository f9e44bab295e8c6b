#pragma once

#include <map>
#include <string>

#include "runtime/settings/SettingsKey.h"

namespace vo {

// Works on one key at a time, within one function. Where the store has transactions, writes are
// held back until the helper ends, and all its keys are then stored together; elsewhere each write
// is committed at once.
//
// Results are the store's, turned into HRESULTs: a missing key or value is kErrorNotFound, and
// without an open key everything is E_NOINTERFACE. A failed read leaves its out value alone.
class CHVQSettingsHelper {
 public:
  enum class IfMissing { kFail, kCreate };

  CHVQSettingsHelper() noexcept = default;
  ~CHVQSettingsHelper();
  CHVQSettingsHelper(const CHVQSettingsHelper&) = delete;
  CHVQSettingsHelper& operator=(const CHVQSettingsHelper&) = delete;

  HRESULT OpenKey(ZString path, IfMissing ifMissing) noexcept;

  HRESULT GetDword(ZString name, uint32_t& value) noexcept;
  HRESULT GetString(ZString name, std::wstring& text) noexcept;
  HRESULT GetBinary(ZString name, void* buffer, uint32_t& size) noexcept;
  HRESULT GetTime(ZString name, UnixTime& time) noexcept;

  HRESULT SetDword(ZString name, uint32_t value) noexcept;
  HRESULT SetString(ZString name, ZString text) noexcept;
  // Stored as 8 binary bytes, the form of a time.
  HRESULT SetQword(ZString name, int64_t value) noexcept;

  // The store's own result of the last operation.
  [[nodiscard]] FrameworkResult LastResult() const noexcept { return m_lastResult; }

 private:
  FrameworkResult Connect() noexcept;
  FrameworkResult SwitchKey(const wchar_t* path, IfMissing ifMissing);
  FrameworkResult AfterWrite(FrameworkResult written) noexcept;
  FrameworkResult CommitAlone(const CSettingsKey& key) noexcept;
  void CommitTogether() noexcept;
  HRESULT Answer(FrameworkResult result) noexcept;

  ComPtr<IQkSettingsManager> m_manager;
  ComPtr<IQkSettingsManager3> m_manager3;
  ComPtr<IQkSettingsTransactions> m_transactions;
  CSettingsKey m_key;
  std::wstring m_path;
  std::map<std::wstring, CSettingsKey, std::less<>> m_pending;
  FrameworkResult m_lastResult = kFrameworkOk;
};

}  // namespace vo
