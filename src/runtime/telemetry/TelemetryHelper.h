#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/loading/ComponentLoader.h"
#include "sdk/base/Locks.h"
#include "sdk/settings/Manager.h"

namespace vo {

// Counts how often a pop-up's actions are used, for the product's console to collect from the
// settings store. Any thread may use it. Hits that are never flushed are lost.
class CTelemetryHelper {
 public:
  void RecordFeatureHit(const wchar_t* featureId) noexcept;

  // Writes the hits and forgets them. S_FALSE when there were none. After a failure it writes what
  // else it can, and answers the first one.
  HRESULT FlushFeatureHits() noexcept;

 private:
  // For each feature, the times of its hits in milliseconds since 1970. There is at least one.
  using Hits = std::map<std::wstring, std::vector<uint64_t>>;

  Hits TakeHits() noexcept;
  FrameworkResult EnsureSettingsManager() noexcept;

  qk::CCriticalSection m_hitsLock;
  Hits m_hits;

  qk::CCriticalSection m_settingsLock;
  CVerifiedComponentLoader m_loader;
  ComPtr<IQkSettingsManager> m_manager;
};

}  // namespace vo
