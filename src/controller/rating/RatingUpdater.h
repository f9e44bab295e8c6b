#pragma once

#include <set>
#include <string>

#include "controller/blocking/BlockPageNavigator.h"
#include "controller/instance/InstanceGuarantee.h"
#include "controller/navigation/NavigationTracker.h"
#include "controller/rating/RatingRequests.h"
#include "controller/rating/SiteRater.h"
#include "controller/records/RatingCounter.h"
#include "controller/records/SubmissionRecorder.h"
#include "controller/records/ViewAnywayList.h"

namespace vo {

// Answers a rating request: shows the page's rating on the toolbar, and for a threat blocks the
// page, warns of it, or lets it pass because the user said so.
class CRatingUpdater {
 public:
  struct Parts {
    CWindowServices& window;
    CInstanceSettings& settings;
    const CNavigationTracker& navigation;
    CBlockState& block;
    CSiteRater& rater;
    CBlockPageNavigator& navigator;
    CViewAnywayList& viewAnywayList;
    CSubmissionRecorder& submissions;
    CRatingCounter& counter;
    CInstanceGuarantee& guarantee;
  };

  explicit CRatingUpdater(const Parts& parts) noexcept : m_parts{parts} {}

  // S_FALSE when a threat has been dealt with, by this request or an earlier one.
  HRESULT UpdateRating(const RatingRequest& request);

  [[nodiscard]] bool IsBlockingRating(RatingState state) const;

  // The pane warns of each bad address once, but opens as often as it takes in this navigation.
  void AllowRepeatedWarning() noexcept;

 private:
  [[nodiscard]] bool BlockDecisionStands(const RatingRequest& request) const;
  [[nodiscard]] bool ShouldShow(const RatingRequest& request, RatingState state) const;
  void HandleHarmlessPage(const RatingRequest& request, RatingState state);
  void HandleThreat(const RatingRequest& request, const StateRecord& rating);

  // Answer whether the user is being warned of this address for the first time.
  [[nodiscard]] bool HandleUnblockedThreat(RatingState state);
  [[nodiscard]] bool WarnOfBadPage();

  const Parts m_parts;
  std::set<std::wstring> m_autoPaneUrls;
  uint32_t m_autoPaneNavigationIndex = 0;
};

}  // namespace vo
