#include "controller/records/RatingCounter.h"

#include <utility>

#include "runtime/Failure.h"
#include "runtime/telemetry/RatingTelemetry.h"

namespace vo {
namespace {

// Null for an outcome that the product keeps no count of.
const wchar_t* CounterFor(RatingState state, bool viewedAnyway) {
  switch (state) {
    case kRatingAuthenticated: return L"SitesAuthenticated";
    case kRatingSuspicious: return viewedAnyway ? L"SuspViewed" : L"Suspicious";
    case kRatingKnownBad:
    case kRatingBrowserBad:
    case kRatingBrowserBadShopBad: return viewedAnyway ? L"BadViewed" : L"SitesProtected";
    case kRatingPageBad:
    case kRatingPageBadShop: return viewedAnyway ? nullptr : L"SitesWebwardProtected";
    default: return nullptr;
  }
}

}  // namespace

void CRatingCounter::CountRating(const wchar_t* url, RatingState state,
                                 RatingOutcome outcome) noexcept {
  if (state == m_lastCountedRating) return;
  // A threat counts only as one or the other, so a later rating of the page may still count it.
  if (outcome == RatingOutcome::kUnsettled && IsThreatRating(state)) {
    TraceWarning(L"Rating {} was neither blocked nor viewed anyway: not counted",
                 static_cast<uint32_t>(state));
    return;
  }
  m_lastCountedRating = state;

  const bool viewedAnyway = outcome == RatingOutcome::kViewedAnyway;
  // Only a threat has a ping, so a harmless page does not read the switches that one would need.
  if (IsThreatRating(state)) SendRatingTelemetry(url, state, viewedAnyway);
  m_submissions.RecordSubmission(state, viewedAnyway);
  if (const wchar_t* counter = CounterFor(state, viewedAnyway)) IncrementCounter(counter);
}

void CRatingCounter::BeginNavigation() noexcept {
  m_savedCountedRating = std::exchange(m_lastCountedRating, kRatingSafe);
}

void CRatingCounter::SendRatingTelemetry(const wchar_t* url, RatingState state,
                                         bool viewedAnyway) noexcept {
  const RatingPingOptions options{.viewedAnyway = viewedAnyway,
                                  .includeAddress = m_settings.MayPingCarryAddress(),
                                  .pageBadBlocking = m_settings.IsPageBadBlockingEnabled()};
  TRACE_IF_FAILED(CRatingTelemetry{}.SendRatingPing(url, state, options));
}

void CRatingCounter::IncrementCounter(const wchar_t* name) noexcept {
  if (!m_statisticsStore) m_statisticsStore = GetStatisticsStore();
  TRACE_IF_FAILED(m_statisticsStore ? m_statisticsStore->IncrementCounter(name) : E_FAIL);
}

}  // namespace vo
