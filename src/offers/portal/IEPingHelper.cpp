#include "offers/portal/IEPingHelper.h"

#include "offers/EditionPing.h"
#include "runtime/Failure.h"
#include "runtime/user/UserSid.h"

namespace vo {

uint64_t HashUserSid(std::wstring_view sid) noexcept {
  constexpr uint64_t kMultiplier = 33;
  uint64_t hash = 0;
  for (const wchar_t unit : sid) hash = hash * kMultiplier + unit;
  return hash;
}

void CIEPingHelper::SendPortalPing(PortalPing ping) noexcept {
  Guarded([&] { SendPingWithEdition(m_pingSender, kPingIEPortal, {{ping.name, ping.value}}); });
}

void CIEPingHelper::SendIePing(PortalPing ping) noexcept {
  Guarded(E_OUTOFMEMORY, [&] {
    const std::wstring sid = ReadTokenUserSid();
    RETURN_HR_IF(E_FAIL, sid.empty());
    return SendPingWithEdition(
        m_pingSender, kPingIEPortal,
        {{ping.name, ping.value}, {L"p", std::to_wstring(HashUserSid(sid))}});
  });
}

}  // namespace vo
