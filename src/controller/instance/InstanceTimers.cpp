#include "controller/instance/InstanceTimers.h"

#include "runtime/Failure.h"

namespace vo {
namespace {

struct Timer {
  InstanceStateId id;
  uint32_t periodMs;
};

constexpr Timer kTimers[] = {
    {kInstStateRefreshDefaults, 300},  //
    {kInstStateBrowserFlag, 200},
    {kInstStateOfferPopup, 1000},
    {kInstStateRecheck, 300},
    {kInstStateSafeSearchOffer, 250},
    {kInstStateBrowserSettingsDate, 1000},
    {kInstStateBGXOfferPage, 3000},
    {kInstStateBGXEnable, 5000},
    {kInstStatePopupReposition, 1},
};

}  // namespace

void CInstanceTimers::Start(InstanceStateId id) noexcept {
  // The toolbar's visibility too, which a page may ask for twice: a timer whose handle were
  // overwritten could not be killed when the window stops.
  Kill(id);
  for (const Timer& timer : kTimers) {
    if (timer.id != id) continue;
    TimerHandle handle = 0;
    TRACE_IF_FAILED(m_subscriber.SetTimer(id, timer.periodMs, &handle));
    m_handles[id] = handle;
  }
}

void CInstanceTimers::Kill(InstanceStateId id) noexcept {
  if (const TimerHandle handle = m_handles[id].exchange(0)) {
    TRACE_IF_FAILED(m_subscriber.KillTimer(handle));
  }
}

// Those of 9 and 10 too, last: a timer that outlives the window would call an instance that has
// gone.
void CInstanceTimers::KillAll() noexcept {
  for (const InstanceStateId id :
       {kInstStateBrowserFlag, kInstStateRefreshDefaults, kInstStateSafeSearchOffer,
        kInstStateOfferPopup, kInstStateBrowserSettingsDate, kInstStateRecheck,
        kInstStateBGXOfferPage, kInstStateBGXEnable, kInstStatePopupReposition}) {
    Kill(id);
  }
}

}  // namespace vo
