#pragma once

#include <cstdint>

#include "runtime/SharedObject.h"
#include "sdk/settings/Manager.h"

namespace vo {

// The counters of how often the user was protected, which the product's user interface shows.
// When the settings library has no manager that fits, it still exists and answers E_FAIL.
class CStatisticsStore final : public CSharedObject<CStatisticsStore> {
 public:
  FrameworkResult FinalConstruct() noexcept override;

  // A counter that does not exist is created, with the number that `value` holds on entry.
  [[nodiscard]] HRESULT ReadCounter(const wchar_t* name, uint32_t& value) noexcept;
  [[nodiscard]] HRESULT WriteCounter(const wchar_t* name, uint32_t value) noexcept;

  // Both in one step, so that two windows of this process never lose a count.
  HRESULT IncrementCounter(const wchar_t* name) noexcept;

 private:
  HRESULT OpenOrCreateKey(ComPtr<IQkSettingsKey2>& key) noexcept;
  HRESULT Commit(IQkSettingsKey2& key) noexcept;

  qk::CCriticalSection m_incrementLock;
  ComPtr<IQkSettingsManager2> m_manager;
};

// Empty when the settings library fails.
inline constexpr auto& GetStatisticsStore = CSharedObject<CStatisticsStore>::Acquire;

}  // namespace vo
