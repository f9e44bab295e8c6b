#pragma once

#include "guarantee/BGXPings.h"
#include "runtime/telemetry/PingSender.h"
#include "sdk/host/BrowserType.h"

namespace vo {

// Knows whether the feature may be offered at all, and sends its usage pings. One thread uses it.
class CBGXHelper {
 public:
  // Whatever cannot be read makes the answer false.
  static HRESULT IsOfferEligible(BrowserType browser, bool& eligible) noexcept;

  // A pair that could not be sent goes out ahead of this helper's next one.
  HRESULT SendStat(const BGXPing& ping) noexcept;

 private:
  CPingSender m_sender;
  PingPairs m_unsent;
};

}  // namespace vo
