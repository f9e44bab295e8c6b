#include "runtime/user/Session.h"

#include "runtime/Failure.h"
#include "sdk/Object.h"

namespace vo {

std::optional<uint32_t> GetSessionIdOfProcess() noexcept {
  DWORD session = 0;
  if (ProcessIdToSessionId(GetCurrentProcessId(), &session)) return session;
  TRACE_IF_FAILED(LastErrorAsHResult());
  return std::nullopt;
}

uint32_t GetCurrentSessionId() noexcept { return GetSessionIdOfProcess().value_or(0); }

GUID GetSessionGuid() noexcept {
  constexpr GUID kTemplate = MakeId(0xB1000002);
  GUID id = kTemplate;
  id.Data2 = static_cast<uint16_t>(GetCurrentSessionId());
  return id;
}

}  // namespace vo
