// Every way from a verdict to a rating, for the test of the decision and for that of the library.
#pragma once

#include <cstdint>

namespace vo {

enum Switches : uint32_t { kWebOnly = 1, kSafeBrowseOnly = 2, kBothOn = 3 };

struct RatingRow {
  uint32_t level;
  uint32_t flagsA;
  uint32_t flagsB;
  uint32_t state;
  // Handed out: site Info, Shop, page iTem, Personal-information reason.
  const char* details;
  Switches switches = kBothOn;
  uint32_t fraudLevel = 25;
  uint32_t siteLevel = 25;
  uint32_t shopLevel = 25;
};

// Outside Chrome, which has its own idea of level 50.
inline constexpr RatingRow kRatingRows[] = {
    {400, 1, 1, 22, ""},
    {300, 1, 1, 20, ""},
    {200, 1, 6, 1, "ISP", kWebOnly},
    {200, 1, 6, 4, "ISP"},
    {200, 1, 4, 4, "ISP", kSafeBrowseOnly},
    {200, 1, 2, 3, ""},
    {200, 1, 1, 0, ""},
    {100, 5, 4, 6, "ISP"},
    {100, 1, 4, 0, "ISP"},
    {50, 1, 1, 1, "", kBothOn, 50, 50},
    {50, 1, 1, 2, "I", kBothOn, 25, 50},
    {50, 1, 1, 21, "I"},
    {700, 1, 1, 7, "IP", kSafeBrowseOnly},
    {700, 1, 9, 10, ""},
    {250, 1, 1, 21, ""},
    {700, 1, 1, 10, "", kWebOnly},
    {700, 1, 8, 17, "ISTP", kBothOn, 25, 25, 500},
    {700, 1, 4, 16, "ISTP", kBothOn, 25, 500},
    {600, 1, 1, 7, "T", kSafeBrowseOnly},
    {600, 1, 25, 9, "T"},
    {600, 1, 8, 19, "IST", kWebOnly, 25, 25, 500},
    {600, 1, 24, 18, "IST"},
    {600, 1, 16, 1, "", kWebOnly},
    {600, 1, 16, 14, "ISP", kBothOn, 25, 500},
    {600, 1, 16, 13, "ISP", kSafeBrowseOnly},
    {600, 1, 16, 14, "ISP", kBothOn, 25, 25, 500},
    {600, 1, 4, 12, "IS", kBothOn, 25, 600, 500},
    {600, 1, 4, 11, "IS", kBothOn, 25, 500},
    {500, 5, 4, 8, "ISP"},
    {500, 1, 4, 7, "ISP"},
    {500, 4, 4, 15, "ISP"},
    {800, 1, 1, 0, ""},
};

}  // namespace vo
