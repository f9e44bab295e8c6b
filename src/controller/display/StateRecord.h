#pragma once

#include "sdk/Notifications.h"
#include "sdk/RatingState.h"
#include "sdk/host/SiteInformation.h"
#include "support/ComPtr.h"

namespace vo {

// What the engines said besides the rating itself. Any of them may be missing.
struct RatingDetails {
  ComPtr<ISiteRatingInfo> info;
  ComPtr<ISiteRatingDetails> details;
  ComPtr<INotifyEventItem> item;
  ComPtr<IPIIReason> piiReason;
};

struct StateRecord {
  RatingState state = kRatingSafe;
  RatingDetails details;
};

}  // namespace vo
