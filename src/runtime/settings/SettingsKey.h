#pragma once

#include <string>
#include <vector>

#include "sdk/settings/Manager.h"
#include "support/Clock.h"
#include "support/ComPtr.h"
#include "support/ZString.h"

namespace vo {

// An open key of the settings store, with the manager that commits it. CSettingsStore opens one.
//
// Operations answer the store's own results, and kFrameworkNoInterface while no key is open. They
// trace every failure but kSettingsValueMissing. A read that fails leaves its out value alone, so
// a default can be put there beforehand.
class CSettingsKey {
 public:
  CSettingsKey() noexcept = default;
  // Without a manager the key cannot be committed.
  explicit CSettingsKey(ComPtr<IQkSettingsKey2> key,
                        ComPtr<IQkSettingsManager> manager = nullptr) noexcept
      : m_manager{std::move(manager)}, m_key{std::move(key)} {}

  [[nodiscard]] IQkSettingsKey2* Get() const noexcept { return m_key.Get(); }
  explicit operator bool() const noexcept { return static_cast<bool>(m_key); }

  // For a key that somebody else opens: environment->OpenSettingsKey(path, key.Put()).
  [[nodiscard]] IQkSettingsKey2** Put() noexcept { return m_key.Put(); }

  FrameworkResult GetDword(ZString name, uint32_t& value) const noexcept;
  FrameworkResult GetString(ZString name, std::wstring& text) const noexcept;
  // A binary value of another size than a time's is a kSettingsTypeMismatch.
  FrameworkResult GetTime(ZString name, UnixTime& time) const noexcept;
  // `size` is the buffer's on the way in, the value's on the way out.
  FrameworkResult GetBinary(ZString name, void* buffer, uint32_t& size) const noexcept;
  // Appends to `names`; after a failure the names read so far stay.
  FrameworkResult GetValueNames(std::vector<std::wstring>& names) const noexcept;

  [[nodiscard]] uint32_t DwordOr(ZString name, uint32_t fallback) const noexcept;

  // Nobody else sees these changes before Commit.
  FrameworkResult SetDword(ZString name, uint32_t value) const noexcept;
  FrameworkResult SetString(ZString name, ZString text) const noexcept;
  FrameworkResult SetTime(ZString name, UnixTime time) const noexcept;
  FrameworkResult SetBinary(ZString name, const void* data, uint32_t size) const noexcept;
  FrameworkResult DeleteValue(ZString name) const noexcept;
  FrameworkResult Commit() const noexcept;

  // Set, and commit when that succeeded.
  FrameworkResult WriteDword(ZString name, uint32_t value) const noexcept;
  FrameworkResult WriteString(ZString name, ZString text) const noexcept;
  FrameworkResult WriteTime(ZString name, UnixTime time) const noexcept;

 private:
  ComPtr<IQkSettingsManager> m_manager;
  ComPtr<IQkSettingsKey2> m_key;
};

}  // namespace vo
