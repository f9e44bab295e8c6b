#include "offers/pacing/OfferRules.h"

namespace vo {

bool IsRecurrenceInTheWay(const Recurrence& recurrence, UnixTime now) noexcept {
  if (recurrence.pending.value_or(0) == 0) return false;
  return !recurrence.next || (recurrence.pending == 1U && *recurrence.next < now);
}

bool IsTargetDateReached(std::optional<UnixTime> targetDate, UnixTime now) noexcept {
  return targetDate && (*targetDate == 0 || now >= *targetDate);
}

std::optional<UnixTime> AnswerTimeOf(std::optional<UnixTime> targetDate) noexcept {
  // No answer sets a date this early: its born date would come before the product existed.
  if (!targetDate || *targetDate <= kOfferRestPeriod || *targetDate == kNever) return std::nullopt;
  return *targetDate - kOfferRestPeriod;
}

OfferDue DecideOfferDue(const OfferHistory& history, uint32_t browserBit, UnixTime now) noexcept {
  if (history.targetDate == 0) return OfferDue::kInEveryBrowser;
  if (!history.productVersionChanged) return OfferDue::kNo;
  if (IsTargetDateReached(history.targetDate, now)) return OfferDue::kInEveryBrowser;
  const bool unanswered = history.answeredIn && (*history.answeredIn & browserBit) == 0;
  return unanswered ? OfferDue::kInThisBrowser : OfferDue::kNo;
}

CycleState StateOf(const ChromePopupCycle& cycle, UnixTime now) noexcept {
  if (!cycle.counter || !cycle.maximum || !cycle.exhaustedAt || *cycle.counter < *cycle.maximum) {
    return CycleState::kRunning;
  }
  // A maximum of 0 allows one showing.
  if (*cycle.exhaustedAt == 0) {
    return *cycle.counter == 0 ? CycleState::kRunning : CycleState::kResting;
  }
  return *cycle.exhaustedAt <= now - kSecondsPerDay ? CycleState::kRested : CycleState::kResting;
}

}  // namespace vo
