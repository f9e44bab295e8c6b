// The state of the product's services, which outlives the stand-in libraries that show it.
#pragma once

#include "platform/probe/Probe.h"

namespace vo::standin {

// Whether the user-session service has the password manager's module, and so whether there is a
// profile server. At first it has.
inline constexpr char kActivityModuleKnob[] = "qkHost.HasActivityModule";

[[nodiscard]] inline bool IsActivityModuleLoaded() noexcept {
  return probe::Knob(kActivityModuleKnob, 1) != 0;
}

}  // namespace vo::standin
