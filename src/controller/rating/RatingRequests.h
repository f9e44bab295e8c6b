#pragma once

#include <list>
#include <optional>
#include <string>

#include "runtime/host/StateSubscriberBase.h"
#include "sdk/base/Locks.h"

namespace vo {

enum class RatingRequestStage : uint32_t {
  kRatingStageBeforeNavigate = 0,
  kRatingStageNavigateComplete = 1,
  kRatingStagePageCheck = 2,
};
using enum RatingRequestStage;

struct RatingRequest {
  // The browser may name no address.
  std::optional<std::wstring> url;
  RatingRequestStage stage = kRatingStagePageCheck;
  bool viewedAnyway = false;
  // Only a threat may change the toolbar: the page is looked at again for what one of its frames,
  // or an address that was refused, may have brought.
  bool threatsOnly = false;

  [[nodiscard]] const wchar_t* Url() const noexcept { return url ? url->c_str() : nullptr; }
};

// The requests that are on their way through the state manager. It carries only their addresses
// and drops without a word those that it will not deliver, so the records are owned here.
class CRatingRequests {
 public:
  explicit CRatingRequests(CStateSubscriberBase& subscriber) noexcept : m_subscriber{subscriber} {}

  HRESULT PostRatingRequest(const wchar_t* url, RatingRequestStage stage, bool viewedAnyway,
                            bool threatsOnly = false) noexcept;

  // Nothing for data that is not the address of a request under way.
  [[nodiscard]] std::optional<RatingRequest> Take(StateData data) noexcept;

 private:
  [[nodiscard]] StateData Add(RatingRequest request);

  CStateSubscriberBase& m_subscriber;
  qk::CCriticalSection m_lock;
  std::list<RatingRequest> m_underWay;
};

}  // namespace vo
