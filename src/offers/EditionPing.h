#pragma once

#include "runtime/telemetry/PingSender.h"

namespace vo {

// Sends a usage ping whose last pair names the product's edition, where it has one.
HRESULT SendPingWithEdition(CPingSender& sender, PingId id, PingPairs pairs);

}  // namespace vo
