#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "controller/rating/RatingTable.h"
#include "tests/support/RatingRows.h"

namespace vo {
namespace {

std::string Letters(uint32_t details) {
  std::string letters;
  if (details & kDetailInfo) letters += 'I';
  if (details & kDetailShop) letters += 'S';
  if (details & kDetailPageItem) letters += 'T';
  if (details & kDetailPiiReason) letters += 'P';
  return letters;
}

TEST(RatingTable, MapsEachVerdictToItsStateAndDetails) {
  for (const RatingRow& row : kRatingRows) {
    SCOPED_TRACE(&row - kRatingRows);
    const MappedRating mapped =
        MapRating({row.level, row.flagsA, row.flagsB, row.fraudLevel, row.siteLevel, row.shopLevel},
                  {row.switches != kSafeBrowseOnly, row.switches != kWebOnly}, kBrowserTypeFirefox);
    EXPECT_EQ(static_cast<uint32_t>(mapped.state), row.state);
    EXPECT_EQ(Letters(mapped.details), row.details);
  }
}

TEST(RatingTable, ChromeRatesAnUnknownSiteByTheSwitchesAlone) {
  const Verdict unknown{.level = 50, .siteLevel = 50};
  EXPECT_EQ(MapRating(unknown, {true, true}, kBrowserTypeChrome),
            MappedRating{kRatingWebProtected});
  EXPECT_EQ(MapRating(unknown, {false, true}, kBrowserTypeChrome), MappedRating{kRatingUntested});
  EXPECT_EQ(MapRating(unknown, {false, false}, kBrowserTypeChrome), MappedRating{kRatingSafe});
}

TEST(RatingTable, KnowsTheThreats) {
  std::vector<uint32_t> threats;
  for (uint32_t state = 0; state < kRatingStateCount; ++state) {
    if (IsThreatRating(RatingState{state})) threats.push_back(state);
  }
  EXPECT_THAT(threats, testing::ElementsAre(9, 10, 11, 12, 13, 14, 16, 17, 18, 19));
}

}  // namespace
}  // namespace vo
