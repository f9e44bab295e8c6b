#pragma once

#include "guarantee/state/BGXStateMgr.h"
#include "sdk/base/Locks.h"
#include "sdk/channels/GlobalEvents.h"

namespace vo {

// Hears of sign-ins in this session. When one ends that a dialog of this window began, it turns the
// feature on and posts a state to its listener. Events come on any thread.
class CBGXGlobalEventCallback final : public CObject<IQkBusCallback> {
 public:
  CBGXGlobalEventCallback(ComPtr<CBGXStateMgr> stateMgr, CStateSubscriberBase& listener,
                          StateId state) noexcept
      : m_target{std::move(stateMgr), &listener}, m_state{state} {}

  HRESULT SubscribeGlobalEvents() noexcept;

  // Lets go of the listener. An event that is under way is not waited for: it holds what it needs.
  void Detach() noexcept;

  void OnEvent(IQkBusEvent* event) noexcept override;

 private:
  struct Target {
    ComPtr<CBGXStateMgr> stateMgr;
    ComPtr<CStateSubscriberBase> listener;
  };

  [[nodiscard]] Target CurrentTarget() const noexcept;

  qk::CCriticalSection m_lock;  // Guards the target, and is never held across a call.
  Target m_target;
  const StateId m_state;

  ComPtr<IQkBusProvider> m_eventProvider;
  ComPtr<IQkEventBus> m_eventBus;
  uint32_t m_eventCookie = 0;
};

}  // namespace vo
