#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/common/StandIn.h"
#include "sdk/host/StateManager.h"

namespace vo::standin {

// The host's one queue of work, and its clock. Nothing runs and no time passes until the windows'
// thread asks for it, so a test decides exactly when each does.
class CStateManager final : public CStandIn<IStateManager> {
 public:
  // Delivers the oldest posted state; false when there is none.
  bool RunOne();

  // Delivers states, those posted meanwhile too, until there is none left.
  void RunPending();

  // Also fires the timers that fall due, in their order, each followed by what it has posted.
  void AdvanceTime(std::chrono::milliseconds duration);

  [[nodiscard]] size_t PendingStates() const;
  [[nodiscard]] size_t PendingTimers() const;

  // For the host's own work, which takes its turn among the library's states and never fails.
  void Enqueue(IStateSubscriber* target, StateId id, StateData data = 0);

  // Answers how many subscriptions the window still had.
  size_t DropWindow(WindowId windowId);
  void DropAll();

  HRESULT Subscribe(WindowId windowId, StateCookie* cookie) noexcept override;
  HRESULT Unsubscribe(StateCookie cookie) noexcept override;
  HRESULT PostState(StateCookie cookie, IStateSubscriber* subscriber, StateId id, StateData data,
                    bool force) noexcept override;
  HRESULT SetTimer(StateCookie cookie, IStateSubscriber* subscriber, StateId id, StateData data,
                   uint32_t periodMs, TimerHandle* timer) noexcept override;
  HRESULT KillTimer(StateCookie cookie, TimerHandle timer) noexcept override;

 private:
  struct State {
    StateCookie cookie = 0;
    ComPtr<IStateSubscriber> target;
    StateId id = 0;
    StateData data = 0;
  };

  struct Timer {
    std::chrono::milliseconds due;
    TimerHandle handle;
    State state;
  };

  struct Client {
    WindowId windowId;
    std::vector<Timer> timers;
  };

  bool EndSubscription(StateCookie cookie);
  // Moves the clock to the first timer that is due by `limit` and takes that, or else to `limit`.
  std::optional<State> TakeDueTimer(std::chrono::milliseconds limit);

  // No subscriber is called, or released, under it.
  mutable std::mutex m_lock;
  std::deque<State> m_queue;
  std::unordered_map<StateCookie, Client> m_clients;
  std::chrono::milliseconds m_now{};
  StateCookie m_lastCookie = 0;
  TimerHandle m_lastTimer = 0;
};

}  // namespace vo::standin
