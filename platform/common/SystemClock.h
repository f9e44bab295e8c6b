#pragma once

#include <chrono>

#include "platform/common/ImportPatch.h"
#include "support/Clock.h"

namespace vo::standin {

// Stands in for the date and the uptime that one module sees. Both stand still until they are
// moved.
class CSystemClock {
 public:
  // At first it is the real date, and the machine has been up for an hour.
  explicit CSystemClock(HMODULE module) noexcept;

  void SetTime(UnixTime time) noexcept;
  void SetUptime(std::chrono::milliseconds uptime) noexcept;
  void Advance(std::chrono::seconds span) noexcept;
  [[nodiscard]] UnixTime Time() const noexcept;

 private:
  CImportPatch m_time;
  CImportPatch m_fineTime;
  CImportPatch m_uptime;
  CImportPatch m_tickCount;
};

}  // namespace vo::standin
