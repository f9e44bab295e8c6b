#include <gtest/gtest.h>

#include "offers/pacing/OfferRules.h"

namespace vo {
namespace {

constexpr UnixTime kNow = 1'800'000'000;
constexpr std::nullopt_t kMissing = std::nullopt;

TEST(OfferRules, OnlyAReminderThatIsOverdueOrUndatedHoldsOffersBack) {
  const struct {
    Recurrence recurrence;
    bool inTheWay;
  } cases[] = {
      {{kMissing, kNow - 1}, false}, {{0, kMissing}, false}, {{0, kNow - 1}, false},
      {{1, kNow - 1}, true},         {{1, kNow}, false},     {{1, kMissing}, true},
      {{2, kNow - 1}, false},        {{2, kMissing}, true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(IsRecurrenceInTheWay(each.recurrence, kNow), each.inTheWay) << &each - cases;
  }
}

TEST(OfferRules, AnAnsweredOfferNeedsANewVersionAndItsDateOrAnotherBrowser) {
  using enum OfferDue;
  const struct {
    OfferHistory history;
    OfferDue due;
  } cases[] = {
      {{0, 1, false}, kInEveryBrowser},
      {{kNow, 1, true}, kInEveryBrowser},
      {{kNow, 0, false}, kNo},
      {{kNow + 1, 1, true}, kNo},
      {{kNow + 1, 2, true}, kInThisBrowser},
      {{kNow + 1, 2, false}, kNo},
      {{kNow + 1, kMissing, true}, kNo},
      {{kNever, 3, true}, kNo},
      {{kMissing, 0, true}, kInThisBrowser},
      {{kMissing, 1, true}, kNo},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(DecideOfferDue(each.history, 1, kNow), each.due) << &each - cases;
  }
}

TEST(OfferRules, AnIgnoredChromeOfferRestsADayAtItsMaximum) {
  using enum CycleState;
  const struct {
    ChromePopupCycle cycle;
    CycleState state;
  } cases[] = {
      {{4, 5, kNow}, kRunning},
      {{5, 5, kNow - 86'399}, kResting},
      {{5, 5, kNow - 86'400}, kRested},
      {{5, 5, 0}, kResting},
      {{0, 0, 0}, kRunning},
      {{1, 0, kNow}, kResting},
      {{5, 5, INT64_MIN}, kRested},
      {{kMissing, 5, kNow}, kRunning},
      {{5, kMissing, kNow}, kRunning},
      {{5, 5, kMissing}, kRunning},
  };
  for (const auto& each : cases) EXPECT_EQ(StateOf(each.cycle, kNow), each.state) << &each - cases;
}

TEST(OfferRules, OnlyADateThatAnAnswerHasSetTellsWhenThatWas) {
  EXPECT_EQ(AnswerTimeOf(kNow + 15'724'800), kNow);
  for (const UnixTime date : {UnixTime{0}, UnixTime{1}, UnixTime{15'724'800}, INT64_MIN, kNever}) {
    EXPECT_EQ(AnswerTimeOf(date), kMissing) << date;
  }
}

}  // namespace
}  // namespace vo
