#include "runtime/channels/ElapsedTimeTracer.h"

#include "runtime/Failure.h"
#include "support/Guid.h"

namespace vo {

CElapsedTimeTracer::~CElapsedTimeTracer() {
  const uint64_t elapsedMs = UptimeMilliseconds() - m_start;
  if (elapsedMs < m_thresholdMs) return;
  Guarded([&] {
    if (const GUID* id = std::get_if<GUID>(&m_label)) {
      TraceWarning(L"{} took {} ms", GuidToString(*id), elapsedMs);
    } else if (const wchar_t* text = std::get<const wchar_t*>(m_label)) {
      TraceWarning(L"{} took {} ms", text, elapsedMs);
    }
  });
}

}  // namespace vo
