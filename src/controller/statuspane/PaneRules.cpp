/*
 * Maps a rating to the choices that the pane needs: a style class, the sections to show and the
 * rows of the threat table. The functions keep no state and answer from their arguments alone, so
 * they can be called in any order. The switches have a default, so a rating that is not listed
 * still gets an answer.
 */
#include "controller/statuspane/PaneRules.h"

#include "support/Text.h"

namespace vo {

RatingState PaneStateFor(RatingState state) noexcept {
  switch (state) {
    case kRatingPIIFormSuspicious: return kRatingSafe;
    case kRatingPIIFormSuspiciousShop: return kRatingCaution;
    default: return state;
  }
}

const wchar_t* PaneClassForState(RatingState state) noexcept {
  switch (state) {
    case kRatingSafe:
    case kRatingWebProtected: return L"neutral";
    case kRatingAuthenticated: return L"tauth";
    case kRatingSecured: return L"tsecured";
    case kRatingShopSafeReserved:
    case kRatingShopSafe: return L"neutral_shop";
    case kRatingCaution:
    case kRatingRiskDetected:
    case kRatingShopRisk: return L"warn";
    case kRatingSuspicious:
    case kRatingKnownBad:
    case kRatingPageBad:
    case kRatingPageBadShop:
    case kRatingBrowserBad:
    case kRatingBrowserBadShopBad:
    case kRatingBrowserWarn:
    case kRatingBrowserWarnShopBad: return L"red";
    // Untested, unrated, protection off and engine error end here, along with values not named
    // above.
    default: return L"unknown";
  }
}

PaneSections SectionsForState(RatingState state) noexcept {
  switch (state) {
    case kRatingSafe:
    case kRatingSecured:
    case kRatingShopSafeReserved:
    case kRatingShopSafe:
    case kRatingCaution:
    case kRatingRiskDetected:
    case kRatingPageBad:
    case kRatingPageBadShop:
    case kRatingShopRisk: return {.threats = true, .fullReport = true};
    case kRatingBrowserBad:
    case kRatingBrowserBadShopBad:
    case kRatingBrowserWarn:
    case kRatingBrowserWarnShopBad:
      return {.description = true, .threats = true, .fullReport = true};
    case kRatingSuspicious:
    case kRatingKnownBad:
    case kRatingProtectionOff:
    case kRatingEngineError: return {.description = true};
    // Among the states that have a row in the pane's table, web-protected, untested, authenticated
    // and unrated end here.
    default: return {.description = true, .fullReport = true};
  }
}

bool IsFraudState(RatingState state) noexcept {
  return state == kRatingSuspicious || state == kRatingKnownBad;
}

bool IsLocalPage(std::wstring_view url) noexcept {
  return StartsWithNoCase(url, L"file://") || StartsWithNoCase(url, L"mhtml:") ||
         StartsWithNoCase(url, L"res://");
}

bool IsThreatFree(RatingState state) noexcept {
  return state == kRatingSafe || state == kRatingShopSafeReserved || state == kRatingShopSafe;
}

std::vector<ThreatRow> ThreatRowsFor(RatingState state, std::optional<ThreatCounts> site,
                                     std::optional<uint32_t> attacks) {
  using enum ThreatLabel;
  // Replaces whatever counts were passed, so a threat-free state gets its four rows of zeros even
  // if nothing was read.
  if (IsThreatFree(state)) site = ThreatCounts{};
  if (!site && !attacks) return {};

  std::vector<ThreatRow> rows;
  // Without site counts, these two states list attacks alone. Other states that know only of
  // attacks get four zero rows ahead of the attack row.
  const bool onlyAttacks = !site && (state == kRatingBrowserBad || state == kRatingBrowserWarn);
  if (!onlyAttacks) {
    // Counts of 3, 2 and 1 give rows of 3, 2, 1 and 6. The sum is widened to 64 bits before
    // adding, so three large 32-bit counts cannot wrap.
    const auto [computer, identity, annoyance] = site.value_or(ThreatCounts{});
    // The last row is the sum. It has no string of its own, and the document labels it itself.
    rows = {{kComputerThreats, computer},
            {kIdentityThreats, identity},
            {kAnnoyances, annoyance},
            {kAnnoyances, uint64_t{computer} + identity + annoyance}};
  }
  if (attacks) rows.push_back({kAttacks, *attacks});
  return rows;
}

}  // namespace vo
