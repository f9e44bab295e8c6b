/*
 * Converts local midnight of 1 September 2016 to Unix time, and throws when the result is
 * negative.
 */
#include "runtime/product/OfferTargetDate.h"

#include "support/HResult.h"

namespace vo {

UnixTime GetDefaultOfferTargetDate() {
  constexpr Date kTargetDate{.year = 2016, .month = 9, .day = 1};
  const UnixTime time = LocalMidnight(kTargetDate);
  if (time < 0) throw CAtlException{E_INVALIDARG};
  return time;
}

}  // namespace vo
