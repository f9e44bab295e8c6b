// Usage pings, and the object of the object-creation service that delivers them.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr GUID CLSID_StatisticsSender = MakeId(0xC100001D);
inline constexpr GUID IID_IStatisticsSender = MakeId(0xA1000061);

// Clients of the UI extension service send further ids of their own.
enum class PingId : uint32_t {
  kPingBlockedSite = 11003,
  kPingBlockedPage = 11004,
  kPingOfferAnswer = 11012,
  kPingIEPortal = 11029,
  kPingShoppingGuarantee = 11030,
};
using enum PingId;

struct IStatisticsSender : IOrvBase {
  static constexpr GUID kId = IID_IStatisticsSender;

  // Both arrays hold `count` texts, and are null when that is 0.
  virtual HRESULT Send(PingId id, uint32_t detail, bool firstFlag, bool secondFlag, uint32_t count,
                       const wchar_t* const* names, const wchar_t* const* values) noexcept = 0;
};
