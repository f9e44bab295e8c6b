// Which offer is due, and when: functions of the stored values and the time. A value that is
// missing or cannot be read is an empty optional.
#pragma once

#include <cstdint>
#include <optional>

#include "support/Clock.h"

namespace vo {

using OfferFlags = uint32_t;
inline constexpr OfferFlags kOfferSearchBox = 1;
inline constexpr OfferFlags kOfferDefaultSearch = 2;
inline constexpr OfferFlags kOfferHomePage = 4;
inline constexpr OfferFlags kOfferChromeExtensions = 8;

// What the user of one browser has answered so far.
enum class ComplianceScreenIndex : uint32_t {
  kSearchBoxNotAccepted = 0,
  kSearchBoxAccepted = 1,  // or switched in the settings pop-up
  kLaterOfferAnswered = 2,
};

// How long an answered offer stays away.
inline constexpr UnixTime kOfferRestPeriod = 182 * kSecondsPerDay;

// The product's own reminders, which offers make way for.
struct Recurrence {
  std::optional<uint32_t> pending;
  std::optional<UnixTime> next;
};

[[nodiscard]] bool IsRecurrenceInTheWay(const Recurrence& recurrence, UnixTime now) noexcept;

// A date of 0 is that of an offer that has never been answered.
[[nodiscard]] bool IsTargetDateReached(std::optional<UnixTime> targetDate, UnixTime now) noexcept;

// The moment of the answer that set a target date; nothing for a date that no answer has set.
[[nodiscard]] std::optional<UnixTime> AnswerTimeOf(std::optional<UnixTime> targetDate) noexcept;

// Of the default-search offer, or the home-page offer.
struct OfferHistory {
  std::optional<UnixTime> targetDate;
  std::optional<uint32_t> answeredIn;  // browser bits
  bool productVersionChanged = false;  // since the last answer in this browser
};

enum class OfferDue {
  kNo,
  kInThisBrowser,   // it has been answered in another
  kInEveryBrowser,  // earlier answers no longer count
};

// After the first answer, an offer comes back only with a new version of the product.
[[nodiscard]] OfferDue DecideOfferDue(const OfferHistory& history, uint32_t browserBit,
                                      UnixTime now) noexcept;

// The Chrome offer that is closed without an answer comes back a few times, and then rests a day.
struct ChromePopupCycle {
  std::optional<uint32_t> counter;
  std::optional<uint32_t> maximum;
  std::optional<UnixTime> exhaustedAt;  // 0 while the counter is below the maximum
};

enum class CycleState { kRunning, kResting, kRested };

// A cycle that cannot be read holds nothing back.
[[nodiscard]] CycleState StateOf(const ChromePopupCycle& cycle, UnixTime now) noexcept;

}  // namespace vo
