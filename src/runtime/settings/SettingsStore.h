// The everyday way to the settings:
//
//   CSettingsStore store;
//   const bool on = store.DwordOr(kWebProtectionKey, kEnabledValue, 1) != 0;
//   RETURN_IF_FAILED(store.WriteString(kGuaranteeKey, name, text));
//
//   CSettingsKey key;
//   RETURN_IF_FAILED(store.OpenKey(kInstallOptionsKey, key));
#pragma once

#include "runtime/settings/SettingsKey.h"
#include "sdk/base/Locks.h"

namespace vo {

[[nodiscard]] FrameworkResult CreateSettingsManager(ComPtr<IQkSettingsManager>& manager) noexcept;

// A settings manager that is made on first use and kept; while that fails, each use tries again.
// Any thread may use it. Results and traces are those of CSettingsKey; a missing key is
// kSettingsValueMissing like a missing value.
class CSettingsStore {
 public:
  CSettingsStore() noexcept = default;
  explicit CSettingsStore(ComPtr<IQkSettingsManager> manager) noexcept
      : m_manager{std::move(manager)} {}

  // For a caller that tells a store out of reach from a key that does not open.
  FrameworkResult Connect() const noexcept;

  // `key` is closed after a failure. CreateKey also opens a key that exists.
  FrameworkResult OpenKey(ZString path, CSettingsKey& key) const noexcept;
  FrameworkResult CreateKey(ZString path, CSettingsKey& key) const noexcept;

  FrameworkResult GetDword(ZString path, ZString name, uint32_t& value) const noexcept;
  FrameworkResult GetString(ZString path, ZString name, std::wstring& text) const noexcept;
  FrameworkResult GetTime(ZString path, ZString name, UnixTime& time) const noexcept;
  [[nodiscard]] uint32_t DwordOr(ZString path, ZString name, uint32_t fallback) const noexcept;

  // Create the key when it is missing, set the value and commit.
  FrameworkResult WriteDword(ZString path, ZString name, uint32_t value) const noexcept;
  FrameworkResult WriteString(ZString path, ZString name, ZString text) const noexcept;
  FrameworkResult WriteTime(ZString path, ZString name, UnixTime time) const noexcept;

 private:
  qk::CCriticalSection m_lock;
  mutable ComPtr<IQkSettingsManager> m_manager;
};

// The read-only product configuration. A missing key or value is kSettingsValueMissing. A caller
// that tells a configuration out of reach from a missing key makes the object first.
HRESULT CreateConfiguration(ComPtr<IQkSettingsObject>& configuration) noexcept;
HRESULT OpenConfigurationKey(IQkSettingsObject& configuration, ZString path,
                             CSettingsKey& key) noexcept;
HRESULT OpenConfigurationKey(ZString path, CSettingsKey& key) noexcept;
HRESULT ReadConfigurationString(ZString path, ZString name, std::wstring& text) noexcept;

// Whether the settings service answers on its device.
[[nodiscard]] bool IsSettingsServiceReachable() noexcept;

}  // namespace vo
