#pragma once

#include "controller/instance/InstanceSettings.h"
#include "controller/records/SubmissionRecorder.h"
#include "runtime/telemetry/StatisticsStore.h"

namespace vo {

enum class RatingOutcome {
  kLetThrough,    // no threat
  kStopped,       // by a block page, or by the status pane's first warning
  kViewedAnyway,  // by the user's choice on a block page
  kUnsettled,     // a threat that was neither stopped nor let through by the user
};

// Reports what became of a page, once for each rating in a navigation: a ping, a submission record
// and one of the product's counters, as far as the rating has them.
class CRatingCounter {
 public:
  CRatingCounter(CInstanceSettings& settings, const CSubmissionRecorder& submissions) noexcept
      : m_settings{settings}, m_submissions{submissions} {}

  void CountRating(const wchar_t* url, RatingState state, RatingOutcome outcome) noexcept;

  void BeginNavigation() noexcept;

  // The navigation to a block page belongs to the one that was blocked.
  void ResumePreviousNavigation() noexcept { m_lastCountedRating = m_savedCountedRating; }

 private:
  void SendRatingTelemetry(const wchar_t* url, RatingState state, bool viewedAnyway) noexcept;
  void IncrementCounter(const wchar_t* name) noexcept;

  CInstanceSettings& m_settings;
  const CSubmissionRecorder& m_submissions;
  ComPtr<CStatisticsStore> m_statisticsStore;
  RatingState m_lastCountedRating = kRatingSafe;
  RatingState m_savedCountedRating = kRatingSafe;
};

}  // namespace vo
