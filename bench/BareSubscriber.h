#pragma once

#include <cstdint>

#include "platform/host/Host.h"

namespace vo::bench {

// How often the bare subscriber does each thing for one page.
struct BareWork {
  uint32_t posts;
  // Of the verdict and the two protection switches.
  uint32_t readings = 1;
  // Of the toolbar's rating attribute.
  uint32_t writes = 1;
};

// The floor under the cost of a page: a subscriber that hears the window's events, does that work
// and nothing else. It lives as long as the window.
void AttachBareSubscriber(standin::CHost& host, standin::CHostWindow& window, BareWork work);

}  // namespace vo::bench
