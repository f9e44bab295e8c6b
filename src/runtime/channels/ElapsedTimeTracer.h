#pragma once

#include <windows.h>

#include <cstdint>
#include <variant>

#include "support/Clock.h"

namespace vo {

inline constexpr uint32_t kSlowCommandMs = 100;

// Traces a warning when its scope has lasted as long as the threshold, or longer.
class [[nodiscard]] CElapsedTimeTracer {
 public:
  using Label = std::variant<const wchar_t*, GUID>;

  explicit CElapsedTimeTracer(const Label& label, uint32_t thresholdMs = kSlowCommandMs) noexcept
      : m_label{label}, m_thresholdMs{thresholdMs} {}
  ~CElapsedTimeTracer();
  CElapsedTimeTracer(const CElapsedTimeTracer&) = delete;
  CElapsedTimeTracer& operator=(const CElapsedTimeTracer&) = delete;

 private:
  const Label m_label;
  const uint32_t m_thresholdMs;
  const uint64_t m_start = UptimeMilliseconds();
};

}  // namespace vo
