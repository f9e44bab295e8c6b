#pragma once

#include <optional>
#include <string>

#include "runtime/loading/ComponentLoader.h"
#include "runtime/settings/SettingsStore.h"
#include "sdk/host/BrowserType.h"

namespace vo {

// Counts a user's searches. What it needs for that, it gets at the first search.
class CSearchCounter {
 public:
  // In the user's settings; only Internet Explorer and Chrome have a count.
  HRESULT IncrementUseCount(BrowserType browser);

  // To the product's statistics server.
  static HRESULT ReportSearch();

 private:
  HRESULT ConnectSettings() noexcept;

  CVerifiedComponentLoader m_settingsLoader;
  std::optional<CSettingsStore> m_settings;
  std::wstring m_keyPath;
};

}  // namespace vo
