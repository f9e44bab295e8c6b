#include "controller/report/ReportRules.h"

namespace vo {

ReportWording WordingForReport(RatingState reportType) noexcept {
  using enum ReportString;
  constexpr const wchar_t* kAsSafeTopic = L"report_as_safe_site_ZUK";
  switch (reportType) {
    case kRatingSuspicious: return {kTitleAsSafe, kMessageSuspicious, kAsSafeTopic};
    case kRatingCaution:
    case kRatingRiskDetected:
    case kRatingKnownBad:
    case kRatingPageBad:
    case kRatingPageBadShop:
    case kRatingBrowserBad:
    case kRatingBrowserBadShopBad:
    case kRatingBrowserWarn:
    case kRatingBrowserWarnShopBad: return {kTitleAsSafe, kMessageAsSafe, kAsSafeTopic};
    default: return {kTitleAsUnsafe, kMessageAsUnsafe, L"report_site"};
  }
}

}  // namespace vo
