#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "guarantee/BGXTypes.h"

namespace vo {

// What there is to show. The offer pages come in two forms, for an eligible site and for any other.
enum class BGXOfferDecision : uint32_t {
  kBGXShowNothing = 0,
  kBGXOfferPageEligible = 1,
  kBGXOfferPage = 2,
  kBGXSafeSearchOfferPage = 4,
  kBGXSafeSearchOfferPageEligible = 5,
  kBGXTileFull = 6,
  kBGXTileAnywhere = 7,
  kBGXTileNotEligible = 8,
  kBGXEligibleNotification = 9,
};
using enum BGXOfferDecision;

// How often the user has put an offer off, and whether its time has come again.
struct Postponement {
  uint32_t count = 0;
  bool due = true;
};

struct BGXOfferFacts {
  bool automatic = false;  // As opposed to a click on the button.
  bool extensionSetUp = false;
  BGXFeatureState feature = kBGXFeatureUndecided;
  BGXSiteRating site = kBGXSiteNotEligible;

  // These hold back only what would come automatically.
  bool siteBlacklisted = false;
  Postponement offer{};
  Postponement safeSearchOffer{};
  bool safeSearchDeclined = false;
};

// The feature needs the browser extension, so without that it is the extension that is offered.
[[nodiscard]] BGXOfferDecision DecideOffer(const BGXOfferFacts& facts) noexcept;

// Whether an entry contains the site's whole host name, in the same case, with its escapes read.
// Nothing for an address that does not split.
[[nodiscard]] std::optional<bool> IsSiteBlacklisted(std::wstring_view url,
                                                    std::span<const std::wstring> blacklist);

}  // namespace vo
