#include "controller/rating/RatingTable.h"

namespace vo {
namespace {

constexpr uint32_t kSiteDetails = kDetailInfo | kDetailShop | kDetailPiiReason;

constexpr bool OnlyWebProtection(const Protection& protection) {
  return protection.webProtection && !protection.safeBrowse;
}

constexpr bool OnlySafeBrowse(const Protection& protection) {
  return protection.safeBrowse && !protection.webProtection;
}

constexpr bool IsRiskyShop(const Verdict& verdict) { return verdict.shopLevel == kLevelCaution; }

MappedRating MapUnknown(const Verdict& verdict, const Protection& protection, BrowserType browser) {
  if (browser == kBrowserTypeChrome) {
    if (protection.webProtection) return {kRatingWebProtected};
    return {protection.safeBrowse ? kRatingUntested : kRatingSafe};
  }
  if (verdict.fraudLevel != kLevelNotChecked) return {kRatingWebProtected};
  return {verdict.siteLevel != kLevelNotChecked ? kRatingUntested : kRatingProtectionOff,
          kDetailInfo};
}

MappedRating MapSafe(const Verdict& verdict) {
  return {verdict.flagsA & kCategoryShopping ? kRatingShopSafe : kRatingSafe, kSiteDetails};
}

MappedRating MapTrusted(const Verdict& verdict, const Protection& protection) {
  if (verdict.flagsB & kCheckSiteReputation) {
    return {OnlyWebProtection(protection) ? kRatingWebProtected : kRatingSecured, kSiteDetails};
  }
  return {verdict.flagsB & kCheckAuthentication ? kRatingAuthenticated : kRatingSafe};
}

MappedRating MapCaution(const Verdict& verdict) {
  if (!(verdict.flagsA & kCategorySecurity)) return {kRatingShopRisk, kSiteDetails};
  return {verdict.flagsA & kCategoryShopping ? kRatingRiskDetected : kRatingCaution, kSiteDetails};
}

MappedRating MapSuspicious(const Verdict& verdict, const Protection& protection) {
  if (verdict.flagsB & kCheckFraud) {
    return {OnlySafeBrowse(protection) ? kRatingCaution : kRatingSuspicious, kDetailPageItem};
  }
  if (verdict.flagsB & kCheckBrowserAttack) {
    return {IsRiskyShop(verdict) ? kRatingBrowserWarnShopBad : kRatingBrowserWarn,
            kDetailInfo | kDetailShop | kDetailPageItem};
  }
  if (OnlyWebProtection(protection)) return {kRatingWebProtected};
  if (verdict.flagsB & kCheckPiiForm) {
    const bool risky = IsRiskyShop(verdict) || verdict.siteLevel == kLevelCaution;
    return {risky ? kRatingPIIFormSuspiciousShop : kRatingPIIFormSuspicious, kSiteDetails};
  }
  return {IsRiskyShop(verdict) ? kRatingPageBadShop : kRatingPageBad, kDetailInfo | kDetailShop};
}

MappedRating MapKnownBad(const Verdict& verdict, const Protection& protection) {
  if (verdict.flagsB & kCheckFraud) {
    if (OnlySafeBrowse(protection)) return {kRatingCaution, kDetailInfo | kDetailPiiReason};
    return {kRatingKnownBad};
  }
  return {IsRiskyShop(verdict) ? kRatingBrowserBadShopBad : kRatingBrowserBad,
          kSiteDetails | kDetailPageItem};
}

}  // namespace

MappedRating MapRating(const Verdict& verdict, const Protection& protection,
                       BrowserType browser) noexcept {
  switch (verdict.level) {
    case kLevelUnknown: return MapUnknown(verdict, protection, browser);
    case kLevelSafe: return MapSafe(verdict);
    case kLevelTrusted: return MapTrusted(verdict, protection);
    case kLevelUnrated: return {kRatingSafeUnrated};
    case kLevelEngineError: return {kRatingEngineError};
    case kLevelCaution: return MapCaution(verdict);
    case kLevelSuspicious: return MapSuspicious(verdict, protection);
    case kLevelKnownBad: return MapKnownBad(verdict, protection);
    default: return {verdict.level < kLevelEngineError ? kRatingProtectionOff : kRatingSafe};
  }
}

}  // namespace vo
