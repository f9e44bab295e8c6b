#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/telemetry/PingSender.h"

namespace vo {

// The pair that says what has happened on the portal.
using PortalPing = PingCode;

inline constexpr PortalPing kPingEnableAllShown{L"A", L"0"};
inline constexpr PortalPing kPingSearchByPage{L"B", L"1"};
inline constexpr PortalPing kPingSearchDirect{L"B", L"2"};
inline constexpr PortalPing kPingSearchConfirmed{L"B", L"5"};
inline constexpr PortalPing kPingSearchCancelled{L"B", L"6"};
inline constexpr PortalPing kPingEnableAllPressed{L"C", L"0"};
inline constexpr PortalPing kPingHomePageByPage{L"C", L"1"};
inline constexpr PortalPing kPingHomePageDirect{L"C", L"2"};
inline constexpr PortalPing kPingHomePageConfirmed{L"C", L"5"};
inline constexpr PortalPing kPingHomePageCancelled{L"C", L"6"};
inline constexpr PortalPing kPingKeyvaneFinished{L"D", L"0"};

// The number by which the statistics tell a machine's users apart.
[[nodiscard]] uint64_t HashUserSid(std::wstring_view sid) noexcept;

// Sends the portal's usage pings, each with the product's edition. A ping that fails is traced and
// lost, and never holds up the step that it tells of.
class CIEPingHelper {
 public:
  void SendPortalPing(PortalPing ping) noexcept;

  // The same with the hash of the user's SID.
  void SendIePing(PortalPing ping) noexcept;

 private:
  CPingSender m_pingSender;
};

}  // namespace vo
