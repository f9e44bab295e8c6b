#pragma once

#include "support/Clock.h"

namespace vo {

// The target date of the search offer, where the settings hold none.
[[nodiscard]] UnixTime GetDefaultOfferTargetDate();

}  // namespace vo
