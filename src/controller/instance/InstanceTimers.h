#pragma once

#include <array>
#include <atomic>

#include "runtime/host/StateSubscriberBase.h"

namespace vo {

// What a controller instance posts to itself (0 and 4) or sets a timer for.
enum InstanceStateId : StateId {
  kInstStateRatingChanged = 0,
  kInstStateRefreshDefaults = 1,
  kInstStateBrowserFlag = 2,
  kInstStateOfferPopup = 3,
  kInstStateRatingRequest = 4,
  kInstStateRecheck = 5,
  kInstStateSafeSearchOffer = 6,
  kInstStateBrowserSettingsDate = 7,
  kInstStateBGXOfferPage = 8,
  kInstStateBGXEnable = 9,
  kInstStatePopupReposition = 10,
};

// The instance's timers, each with its own period. They may be started from any thread.
class CInstanceTimers {
 public:
  explicit CInstanceTimers(CStateSubscriberBase& subscriber) noexcept : m_subscriber{subscriber} {}

  // A timer that is running starts over.
  void Start(InstanceStateId id) noexcept;
  void Kill(InstanceStateId id) noexcept;
  void KillAll() noexcept;

 private:
  CStateSubscriberBase& m_subscriber;
  std::array<std::atomic<TimerHandle>, kInstStatePopupReposition + 1> m_handles{};
};

}  // namespace vo
