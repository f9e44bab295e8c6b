#pragma once

#include <cstdint>

// What the user is told about a page. The numbers reach other components, pings and stored records.
// A name that ends in Shop or ShopBad says that the site is also a poor place to buy from.
enum class RatingState : uint32_t {
  kRatingSafe = 0,
  kRatingWebProtected = 1,
  kRatingUntested = 2,
  kRatingAuthenticated = 3,
  kRatingSecured = 4,
  kRatingShopSafeReserved = 5,
  kRatingShopSafe = 6,
  kRatingCaution = 7,
  kRatingRiskDetected = 8,
  kRatingSuspicious = 9,
  kRatingKnownBad = 10,
  kRatingPageBad = 11,
  kRatingPageBadShop = 12,
  kRatingPIIFormSuspicious = 13,
  kRatingPIIFormSuspiciousShop = 14,
  kRatingShopRisk = 15,
  kRatingBrowserBad = 16,
  kRatingBrowserBadShopBad = 17,
  kRatingBrowserWarn = 18,
  kRatingBrowserWarnShopBad = 19,
  kRatingSafeUnrated = 20,
  kRatingProtectionOff = 21,
  kRatingEngineError = 22,
};
using enum RatingState;

inline constexpr uint32_t kRatingStateCount = 23;
