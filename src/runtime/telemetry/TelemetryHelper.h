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
  // else it can, keeps what it could not write for the next flush, and answers the first failure.
  // A feature id too long for the store's key paths is never written.
  HRESULT FlushFeatureHits() noexcept;

 private:
  // What is still to be written of one feature's hits. Times are milliseconds since 1970.
  struct HitRecord {
    std::vector<uint64_t> timestamps;
    uint64_t lastHit = 0;
    uint32_t count = 0;  // not yet added to the stored count
    bool lastHitWritten = false;
  };
  // A feature may have two records, the older first, while there was no room to join them.
  using Hits = std::multimap<std::wstring, HitRecord>;

  Hits TakeHits() noexcept;
  void KeepForNextFlush(Hits& hits) noexcept;
  // Adds the earlier record's hits in front of the later's; false, changing neither, without room.
  static bool Join(HitRecord& earlier, HitRecord& later) noexcept;
  FrameworkResult EnsureSettingsManager() noexcept;

  qk::CCriticalSection m_hitsLock;
  Hits m_hits;

  qk::CCriticalSection m_settingsLock;
  CVerifiedComponentLoader m_loader;
  ComPtr<IQkSettingsManager> m_manager;
};

}  // namespace vo
