// The vocabulary of the shopping guarantee, which the product calls BGX.
#pragma once

#include <cstdint>

namespace vo {

// The numbers are those of the site-information service.
enum class BGXSiteRating : uint32_t {
  kBGXSiteNotEligible = 0,
  kBGXSiteAnywhere = 1,  // The guarantee covers it once the user has turned the feature on.
  kBGXSiteFull = 7,      // It gives the guarantee to all of its customers.
};
using enum BGXSiteRating;

// The numbers are stored.
enum class BGXFeatureState : uint32_t {
  kBGXFeatureUndecided = 0,
  kBGXFeatureEnabled = 1,
  kBGXFeatureDeclined = 2,
};
using enum BGXFeatureState;

enum class BGXPageKind : uint32_t {
  kBGXPageOther = 0,
  kBGXPageSafeSearchOffer = 1,
  kBGXPageOffer = 2,
  kBGXPageTile = 3,
};
using enum BGXPageKind;

enum class BGXNotificationKind : uint32_t {
  kBGXNotifyEnableSuccess = 0,
  kBGXNotifyEligibleSite = 1,
};
using enum BGXNotificationKind;

}  // namespace vo
