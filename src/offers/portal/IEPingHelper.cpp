#include "offers/portal/IEPingHelper.h"

#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/user/UserSid.h"

namespace vo {

uint64_t HashUserSid(std::wstring_view sid) noexcept {
  constexpr uint64_t kMultiplier = 33;
  uint64_t hash = 0;
  for (const wchar_t unit : sid) hash = hash * kMultiplier + unit;
  return hash;
}

void CIEPingHelper::SendPortalPing(PortalPing ping) noexcept {
  Guarded([&] { Send({{ping.name, ping.value}}); });
}

void CIEPingHelper::SendIePing(PortalPing ping) noexcept {
  Guarded(E_OUTOFMEMORY, [&] {
    const std::wstring sid = ReadTokenUserSid();
    RETURN_HR_IF(E_FAIL, sid.empty());
    return Send({{ping.name, ping.value}, {L"p", std::to_wstring(HashUserSid(sid))}});
  });
}

HRESULT CIEPingHelper::Send(PingPairs pairs) {
  if (const std::wstring edition = GetEditionCode(); !edition.empty()) {
    pairs.push_back({L"h", edition});
  }
  RETURN_HR(m_pingSender.SendPingPairs(kPingIEPortal, 0, kUsagePingFlags, pairs));
}

}  // namespace vo
