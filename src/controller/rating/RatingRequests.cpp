#include "controller/rating/RatingRequests.h"

#include <algorithm>

#include "controller/instance/InstanceTimers.h"
#include "runtime/Failure.h"

namespace vo {
namespace {

StateData AddressOf(const RatingRequest& request) { return reinterpret_cast<StateData>(&request); }

}  // namespace

HRESULT CRatingRequests::PostRatingRequest(const wchar_t* url, RatingRequestStage stage,
                                           bool viewedAnyway, bool threatsOnly) noexcept {
  return Guarded(E_FAIL, [&] {
    const StateData record = Add(
        {url ? std::optional<std::wstring>{url} : std::nullopt, stage, viewedAnyway, threatsOnly});
    const HRESULT result = m_subscriber.Fire(kInstStateRatingRequest, record);
    if (FAILED(result)) std::ignore = Take(record);
    RETURN_HR(result);
  });
}

std::optional<RatingRequest> CRatingRequests::Take(StateData data) noexcept {
  const qk::CScopedLock lock{m_lock};
  const auto found = std::ranges::find(m_underWay, data, AddressOf);
  if (found == m_underWay.end()) return std::nullopt;
  RatingRequest request = std::move(*found);
  m_underWay.erase(found);
  return request;
}

StateData CRatingRequests::Add(RatingRequest request) {
  const qk::CScopedLock lock{m_lock};
  return AddressOf(m_underWay.emplace_back(std::move(request)));
}

}  // namespace vo
