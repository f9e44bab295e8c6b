#pragma once

#include <atomic>

#include "runtime/Object.h"
#include "sdk/host/StateManager.h"
#include "support/ComPtr.h"

namespace vo {

// Lets an object put work off: it posts itself a state or sets a timer, and does the work in its
// OnStateChanged. It stands in the object's list of interfaces:
//   class CUIControllerImpl final : public CObject<IUICtrl, CStateSubscriberBase>
//
// The owner has to Unsubscribe: until then the host holds the object for whatever is pending. Once
// Subscribe has returned, the other operations may be called from any thread.
class CStateSubscriberBase : public IStateSubscriber {
 public:
  // S_FALSE when already subscribed.
  HRESULT Subscribe(WindowId windowId, IUIHost* host) noexcept;

  // Drops the states and timers that are pending.
  void Unsubscribe() noexcept;

  [[nodiscard]] bool IsSubscribed() const noexcept { return m_cookie != 0; }

  // These answer E_FAIL while not subscribed. A timer's data is always 0.
  HRESULT Fire(StateId id, StateData data = 0, bool force = false) noexcept;
  HRESULT SetTimer(StateId id, uint32_t periodMs, TimerHandle* timer) noexcept;
  HRESULT KillTimer(TimerHandle timer) noexcept;

  HRESULT OnStateChanged(StateId, StateData) noexcept override { return S_OK; }

 protected:
  CStateSubscriberBase() noexcept = default;
  ~CStateSubscriberBase() = default;

 private:
  ComPtr<IStateManager> m_stateManager;
  std::atomic<StateCookie> m_cookie = 0;
};

// An object that is nothing but a state subscriber.
using CStateMgrBase = CObject<CStateSubscriberBase>;

}  // namespace vo
