/*
 * Queues posted states and keeps timers on a clock that moves only in AdvanceTime. States are
 * delivered in the order they were posted; a due timer is delivered directly, and then the queue
 * is emptied before the next timer. Timers belong to a subscription, so ending that drops them
 * along with its queued states. What is to be delivered or released is first moved out under
 * m_lock, so that subscribers can call back into this class.
 */
#include "platform/host/services/StateManager.h"

#include <algorithm>

#include "platform/host/Answers.h"

namespace vo::standin {

bool CStateManager::RunOne() {
  State state;
  {
    const std::scoped_lock lock{m_lock};
    if (m_queue.empty()) return false;
    state = std::move(m_queue.front());
    m_queue.pop_front();
  }
  // The state has already left the queue, and the local holds the target, so the subscriber may
  // post more or even unsubscribe during the call.
  state.target->OnStateChanged(state.id, state.data);
  return true;
}

void CStateManager::RunPending() {
  while (RunOne()) {
  }
}

void CStateManager::AdvanceTime(std::chrono::milliseconds duration) {
  // The limit is fixed at the start. From 100, a duration of 50 gives 150: timers due at 120 and
  // 150 fire, one due at 151 waits. If the first sets a timer of 20 ms, that is due at 140 and
  // still fires in this call.
  const auto limit = m_now + duration;
  RunPending();
  while (const std::optional<State> state = TakeDueTimer(limit)) {
    state->target->OnStateChanged(state->id, state->data);
    RunPending();
  }
}

size_t CStateManager::PendingStates() const {
  const std::scoped_lock lock{m_lock};
  return m_queue.size();
}

size_t CStateManager::PendingTimers() const {
  const std::scoped_lock lock{m_lock};
  size_t count = 0;
  for (const auto& [cookie, client] : m_clients) count += client.timers.size();
  return count;
}

void CStateManager::Enqueue(IStateSubscriber* target, StateId id, StateData data) {
  const std::scoped_lock lock{m_lock};
  // The cookie stays 0, which Subscribe does not give out as its first is 1, so ending a window's
  // subscriptions leaves the host's work queued.
  m_queue.push_back({.target = target, .id = id, .data = data});
}

size_t CStateManager::DropWindow(WindowId windowId) {
  std::vector<StateCookie> cookies;
  {
    const std::scoped_lock lock{m_lock};
    for (const auto& [cookie, client] : m_clients) {
      if (client.windowId == windowId) cookies.push_back(cookie);
    }
  }
  // EndSubscription takes the same lock, which is not recursive, and changes the map, so the
  // cookies are collected first.
  for (const StateCookie cookie : cookies) EndSubscription(cookie);
  return cookies.size();
}

void CStateManager::DropAll() {
  // Both locals outlive the lock and release the subscribers after it. The clock and the counters
  // go on, so a cookie from before does not fit a later subscription.
  decltype(m_queue) queue;
  decltype(m_clients) clients;
  const std::scoped_lock lock{m_lock};
  queue.swap(m_queue);
  clients.swap(m_clients);
}

HRESULT CStateManager::Subscribe(WindowId windowId, StateCookie* cookie) noexcept {
  STANDIN_CALL("host.SubscribeStates");
  const std::scoped_lock lock{m_lock};
  return Attempt([&] {
    m_clients[++m_lastCookie].windowId = windowId;
    *cookie = m_lastCookie;
  });
}

HRESULT CStateManager::Unsubscribe(StateCookie cookie) noexcept {
  STANDIN_CALL("host.UnsubscribeStates");
  return Attempt([&] { return EndSubscription(cookie) ? S_OK : E_INVALIDARG; });
}

HRESULT CStateManager::PostState(StateCookie cookie, IStateSubscriber* subscriber, StateId id,
                                 StateData data, bool) noexcept {
  STANDIN_CALL("host.PostState");
  const std::scoped_lock lock{m_lock};
  if (!subscriber || !m_clients.contains(cookie)) return E_INVALIDARG;
  return Attempt([&] { m_queue.push_back({cookie, subscriber, id, data}); });
}

HRESULT CStateManager::SetTimer(StateCookie cookie, IStateSubscriber* subscriber, StateId id,
                                StateData data, uint32_t periodMs, TimerHandle* timer) noexcept {
  STANDIN_CALL("host.SetTimer");
  const std::scoped_lock lock{m_lock};
  const auto client = m_clients.find(cookie);
  if (!subscriber || !timer || client == m_clients.end()) return E_INVALIDARG;
  return Attempt([&] {
    const auto due = m_now + std::chrono::milliseconds{periodMs};
    // A timer fires once, as TakeDueTimer removes it, in spite of the name periodMs. The due time
    // counts from the clock here, not from real time.
    client->second.timers.push_back({due, ++m_lastTimer, {cookie, subscriber, id, data}});
    *timer = m_lastTimer;
  });
}

HRESULT CStateManager::KillTimer(StateCookie cookie, TimerHandle timer) noexcept {
  STANDIN_CALL("host.KillTimer");
  State killed;
  const std::scoped_lock lock{m_lock};
  const auto client = m_clients.find(cookie);
  if (client == m_clients.end()) return E_INVALIDARG;
  std::vector<Timer>& timers = client->second.timers;
  const auto found = std::ranges::find(timers, timer, &Timer::handle);
  // A timer that has fired, or that belongs to another subscription, is not found either.
  if (found == timers.end()) return S_FALSE;
  killed = std::move(found->state);
  timers.erase(found);
  return Attempt([&] { probe::Record("host.KillTimer", std::to_wstring(killed.id)); });
}

bool CStateManager::EndSubscription(StateCookie cookie) {
  decltype(m_clients)::node_type client;
  std::vector<State> dropped;
  const std::scoped_lock lock{m_lock};
  client = m_clients.extract(cookie);
  if (!client) return false;
  for (State& state : m_queue) {
    if (state.cookie == cookie) dropped.push_back(std::move(state));
  }
  // Moving a state out left its target null, and that is the mark by which it is erased here. The
  // references themselves are released with the local, after the lock.
  std::erase_if(m_queue, [](const State& state) { return !state.target; });
  return true;
}

std::optional<CStateManager::State> CStateManager::TakeDueTimer(std::chrono::milliseconds limit) {
  const std::scoped_lock lock{m_lock};
  Timer* first = nullptr;
  for (auto& [cookie, client] : m_clients) {
    for (Timer& timer : client.timers) {
      if (timer.due > limit) continue;
      // The map has no order, so the handle decides between equal times: of timers 7 and 9, both
      // due at 120, 7 fires first because it was set first.
      if (!first || std::tie(timer.due, timer.handle) < std::tie(first->due, first->handle))
        first = &timer;
    }
  }
  // The maximum keeps the clock from running backwards when a subscriber has meanwhile advanced it
  // beyond this limit.
  m_now = std::max(m_now, first ? first->due : limit);
  if (!first) return std::nullopt;

  State state = std::move(first->state);
  std::erase_if(m_clients[state.cookie].timers,
                [](const Timer& timer) { return !timer.state.target; });
  return state;
}

}  // namespace vo::standin
