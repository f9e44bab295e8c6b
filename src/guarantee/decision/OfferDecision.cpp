#include "guarantee/decision/OfferDecision.h"

#include <algorithm>

#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr uint32_t kMostPostponements = 5;

bool MayComeAgain(const Postponement& postponement) noexcept {
  return postponement.count < kMostPostponements && postponement.due;
}

bool IsEligible(BGXSiteRating site) noexcept {
  return site == kBGXSiteAnywhere || site == kBGXSiteFull;
}

BGXOfferDecision OfferPageFor(BGXSiteRating site) noexcept {
  if (IsEligible(site)) return kBGXOfferPageEligible;
  return site == kBGXSiteNotEligible ? kBGXOfferPage : kBGXShowNothing;
}

BGXOfferDecision SafeSearchPageFor(BGXSiteRating site) noexcept {
  return IsEligible(site) ? kBGXSafeSearchOfferPageEligible : kBGXSafeSearchOfferPage;
}

BGXOfferDecision TileFor(BGXSiteRating site) noexcept {
  if (site == kBGXSiteFull) return kBGXTileFull;
  return site == kBGXSiteAnywhere ? kBGXTileAnywhere : kBGXTileNotEligible;
}

BGXOfferDecision DecideAutomatically(const BGXOfferFacts& facts) noexcept {
  if (facts.site == kBGXSiteFull || facts.siteBlacklisted) return kBGXShowNothing;
  if (!facts.extensionSetUp) {
    const bool wanted = MayComeAgain(facts.safeSearchOffer) && !facts.safeSearchDeclined;
    return wanted ? SafeSearchPageFor(facts.site) : kBGXShowNothing;
  }
  if (facts.feature == kBGXFeatureEnabled) {
    return facts.site == kBGXSiteAnywhere ? kBGXEligibleNotification : kBGXShowNothing;
  }
  const bool wanted = facts.feature == kBGXFeatureUndecided && MayComeAgain(facts.offer);
  return wanted ? OfferPageFor(facts.site) : kBGXShowNothing;
}

BGXOfferDecision DecideOnClick(const BGXOfferFacts& facts) noexcept {
  if (!facts.extensionSetUp) return SafeSearchPageFor(facts.site);
  switch (facts.feature) {
    case kBGXFeatureUndecided:
    case kBGXFeatureDeclined: return OfferPageFor(facts.site);
    case kBGXFeatureEnabled: return TileFor(facts.site);
  }
  return kBGXShowNothing;
}

}  // namespace

BGXOfferDecision DecideOffer(const BGXOfferFacts& facts) noexcept {
  return facts.automatic ? DecideAutomatically(facts) : DecideOnClick(facts);
}

std::optional<bool> IsSiteBlacklisted(std::wstring_view url,
                                      std::span<const std::wstring> blacklist) {
  const std::optional<CUrl> site = CrackUrl(url);
  if (!site) return std::nullopt;
  // An escaped letter names the same host, and must not let the site past the list.
  const std::wstring host = PercentDecode(site->host);
  return std::ranges::any_of(blacklist,
                             [&](const std::wstring& entry) { return Contains(entry, host); });
}

}  // namespace vo
