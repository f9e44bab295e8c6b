#include "controller/rating/RatingUpdater.h"

#include "controller/blocking/BlockPages.h"
#include "runtime/Failure.h"
#include "support/Text.h"

namespace vo {

HRESULT CRatingUpdater::UpdateRating(const RatingRequest& request) {
  TraceInfo(L"Window {} rates {}: stage {}, viewed anyway {}, threats only {}", m_parts.window.id,
            request.Url(), static_cast<uint32_t>(request.stage), request.viewedAnyway,
            request.threatsOnly);
  if (BlockDecisionStands(request)) {
    TraceInfo(L"Window {} keeps the block decision of navigation {}", m_parts.window.id,
              m_parts.navigation.Index());
    return S_FALSE;
  }

  MappedRating mapped{};
  if (const HRESULT result = m_parts.rater.ComputeRating(mapped); result != S_OK) return result;
  if (!ShouldShow(request, mapped.state)) return S_OK;

  const StateRecord rating{mapped.state, m_parts.rater.ReadDetails(mapped.details)};
  TRACE_IF_FAILED(m_parts.window.toolbar->SetState(rating.state, rating.details));
  m_parts.guarantee.UpdateShoppingGuaranteeRating();

  if (!IsThreatRating(rating.state)) {
    HandleHarmlessPage(request, rating.state);
    return S_OK;
  }
  if (request.viewedAnyway) return S_OK;
  HandleThreat(request, rating);
  return S_FALSE;
}

bool CRatingUpdater::IsBlockingRating(RatingState state) const {
  if (IsPageBadRating(state)) return m_parts.settings.IsPageBadBlockingEnabled();
  return BlockPageFor(state) != nullptr;
}

void CRatingUpdater::AllowRepeatedWarning() noexcept {
  m_autoPaneNavigationIndex = m_parts.navigation.Index();
}

bool CRatingUpdater::BlockDecisionStands(const RatingRequest& request) const {
  const bool decided = m_parts.block.WasDecidedIn(m_parts.navigation.Index());
  // The toolbar learns of a block only after the requests that were already waiting.
  if (decided && m_parts.block.IsPending()) return true;
  return (decided || m_parts.block.IsUnderBaseUrl(ViewOf(request.Url()))) &&
         IsBlockingRating(m_parts.window.ShownRating());
}

bool CRatingUpdater::ShouldShow(const RatingRequest& request, RatingState state) const {
  // The page before is still on the screen, and keeps its rating unless this one cannot wait.
  if (request.stage == kRatingStageBeforeNavigate && m_parts.navigation.Index() > 1 &&
      !IsBlockingRating(state) && state != kRatingEngineError) {
    TraceInfo(L"Window {} shows rating {} only once navigation {} is complete", m_parts.window.id,
              static_cast<uint32_t>(state), m_parts.navigation.Index());
    return false;
  }
  return !request.threatsOnly || IsThreatRating(state);
}

void CRatingUpdater::HandleHarmlessPage(const RatingRequest& request, RatingState state) {
  if (m_parts.rater.GetPiiReason().level == kLevelSafe) {
    m_parts.submissions.RecordSubmission(state, false);
  } else {
    m_parts.counter.CountRating(request.Url(), state, RatingOutcome::kLetThrough);
  }
}

void CRatingUpdater::HandleThreat(const RatingRequest& request, const StateRecord& rating) {
  bool stopped = false;
  if (!IsBlockingRating(rating.state)) {
    stopped = HandleUnblockedThreat(rating.state);
  } else if (!m_parts.viewAnywayList.IsViewedAnyway(rating)) {
    m_parts.navigator.BlockPage(rating.state, ViewOf(request.Url()), m_parts.navigation.Index(),
                                request.stage != kRatingStageBeforeNavigate);
    stopped = true;
  }

  const std::wstring blockedUrl = m_parts.block.BlockedUrl();
  m_parts.counter.CountRating(blockedUrl.empty() ? request.Url() : blockedUrl.c_str(), rating.state,
                              stopped ? RatingOutcome::kStopped : RatingOutcome::kUnsettled);
}

bool CRatingUpdater::HandleUnblockedThreat(RatingState state) {
  if (m_parts.navigation.IsPageLoading()) return false;
  if (!IsPageBadRating(state)) {
    TRACE_IF_FAILED(m_parts.window.toolbar->ShowStatusPaneTimed());
    return false;
  }

  const bool firstWarning = WarnOfBadPage();
  AllowRepeatedWarning();
  return firstWarning;
}

bool CRatingUpdater::WarnOfBadPage() {
  const std::wstring badUrl = m_parts.window.GetBadPageUrl();
  if (badUrl.empty()) return false;
  m_parts.block.NoteUnblockedThreat(badUrl);

  const bool firstWarning = m_autoPaneUrls.insert(ToLower(badUrl)).second;
  const bool mayRepeat =
      m_autoPaneNavigationIndex != 0 && m_autoPaneNavigationIndex == m_parts.navigation.Index();
  if (firstWarning || mayRepeat) TRACE_IF_FAILED(m_parts.window.toolbar->ShowStatusPaneTimed());
  return firstWarning;
}

}  // namespace vo
