// From the engines' verdict on a page to what the user is told about it.
#pragma once

#include <cstdint>

#include "sdk/RatingState.h"
#include "sdk/host/BrowserType.h"
#include "sdk/host/RatingLevels.h"

namespace vo {

struct Verdict {
  uint32_t level = kLevelNotChecked;
  uint32_t flagsA = kCategorySecurity;
  uint32_t flagsB = kCheckFraud;

  // The levels of single checks. They matter only where DependsOnChecks says so.
  uint32_t fraudLevel = kLevelNotChecked;
  uint32_t siteLevel = kLevelNotChecked;
  uint32_t shopLevel = kLevelNotChecked;
};

// The product's two switches.
struct Protection {
  bool webProtection = false;
  bool safeBrowse = false;
};

// The detail items that may go with a rating.
enum RatingDetail : uint32_t {
  kDetailInfo = 0x1,
  kDetailShop = 0x2,
  kDetailPageItem = 0x4,
  kDetailPiiReason = 0x8,
};

struct MappedRating {
  RatingState state;
  uint32_t details = 0;

  bool operator==(const MappedRating&) const = default;
};

[[nodiscard]] constexpr bool DependsOnChecks(uint32_t level) noexcept {
  return level == kLevelUnknown || level == kLevelSuspicious || level == kLevelKnownBad;
}

[[nodiscard]] MappedRating MapRating(const Verdict& verdict, const Protection& protection,
                                     BrowserType browser) noexcept;

[[nodiscard]] constexpr bool IsPageBadRating(RatingState state) noexcept {
  return state == kRatingPageBad || state == kRatingPageBadShop;
}

[[nodiscard]] constexpr bool IsPiiRating(RatingState state) noexcept {
  return state == kRatingPIIFormSuspicious || state == kRatingPIIFormSuspiciousShop;
}

[[nodiscard]] constexpr bool IsBrowserBadRating(RatingState state) noexcept {
  return state == kRatingBrowserBad || state == kRatingBrowserBadShopBad;
}

// A rating that blocks the page, or at least opens the status pane by itself.
[[nodiscard]] constexpr bool IsThreatRating(RatingState state) noexcept {
  return state >= kRatingSuspicious && state <= kRatingBrowserWarnShopBad &&
         state != kRatingShopRisk;
}

}  // namespace vo
