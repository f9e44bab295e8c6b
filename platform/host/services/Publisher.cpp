/*
 * Keeps a list of event handlers for each window, highest priority first, and calls those that
 * match a published event. Subscribing reads everything from the subscriber and then adds it
 * handler by handler; unsubscribing goes by the subscriber's pointer. A change builds a new list
 * and puts it in the map under m_lock, so Publish can walk the list it took without the lock.
 */
#include "platform/host/services/Publisher.h"

#include <algorithm>

#include "platform/host/Answers.h"

namespace vo::standin {

void CPublisher::Publish(WindowId windowId, const GUID& eventId, IOrvBase* event) {
  Handlers handlers;
  {
    const std::scoped_lock lock{m_lock};
    const auto found = m_handlers.find(windowId);
    if (found == m_handlers.end()) return;
    // Sharing the list keeps its handlers alive through the loop. With the lock released, a
    // callback may subscribe or unsubscribe without locking the mutex twice.
    handlers = found->second;
  }
  for (const Handler& handler : *handlers) {
    if (handler.eventId == eventId) handler.callback(handler.owner.Get(), event);
  }
}

size_t CPublisher::DropWindow(WindowId windowId) {
  // Declared before the lock and so destroyed after it is released, since letting go of a
  // subscriber may run foreign code.
  decltype(m_handlers)::node_type dropped;
  const std::scoped_lock lock{m_lock};
  dropped = m_handlers.extract(windowId);
  return dropped ? dropped.mapped()->size() : 0;
}

HRESULT CPublisher::Subscribe(ISubscriber* subscriber) noexcept {
  STANDIN_CALL("host.SubscribeEvents");
  return Attempt([&] { return AddAll(subscriber); });
}

HRESULT CPublisher::Unsubscribe(ISubscriber* subscriber) noexcept {
  STANDIN_CALL("host.UnsubscribeEvents");
  return Attempt([&] { return RemoveAll(subscriber); });
}

HRESULT CPublisher::AddAll(ISubscriber* subscriber) {
  uint32_t count = 0;
  if (!subscriber || FAILED(subscriber->GetCount(&count))) return E_INVALIDARG;

  // Every subscription is read before the first is added, so one that cannot be read leaves the
  // map as it was.
  std::vector<Handler> handlers(count, Handler{.subscriber = subscriber});
  for (uint32_t index = 0; index < count; ++index) {
    if (const HRESULT result = ReadHandler(index, handlers[index]); FAILED(result)) return result;
  }
  for (const Handler& handler : handlers) Add(handler);
  return S_OK;
}

HRESULT CPublisher::RemoveAll(ISubscriber* subscriber) {
  const auto isLeaving = [&](const Handler& handler) {
    return handler.subscriber.Get() == subscriber;
  };
  std::vector<Handlers> replaced;
  const std::scoped_lock lock{m_lock};
  for (auto& [windowId, handlers] : m_handlers) {
    if (std::ranges::none_of(*handlers, isLeaving)) continue;
    auto remaining = std::make_shared<std::vector<Handler>>(*handlers);
    std::erase_if(*remaining, isLeaving);
    replaced.push_back(std::exchange(handlers, std::move(remaining)));
  }
  return replaced.empty() ? S_FALSE : S_OK;
}

HRESULT CPublisher::ReadHandler(uint32_t index, Handler& handler) noexcept {
  ComPtr<ISubscription> subscription;
  const bool complete =
      SUCCEEDED(handler.subscriber->GetAt(index, subscription.Put())) &&
      SUCCEEDED(subscription->GetCookie(&handler.windowId)) &&
      SUCCEEDED(subscription->GetEventId(&handler.eventId)) &&
      SUCCEEDED(subscription->GetPriority(&handler.priority)) &&
      SUCCEEDED(subscription->GetCallback(handler.owner.Put(), &handler.callback));
  return complete ? S_OK : E_FAIL;
}

void CPublisher::Add(const Handler& handler) {
  const std::scoped_lock lock{m_lock};
  const auto present = m_handlers.find(handler.windowId);
  auto extended = present == m_handlers.end() ? std::vector<Handler>{} : *present->second;
  // Sorts from high to low, and equal priorities stay in order of subscription: with 5, 3, 1
  // present, a new 3 goes between the old 3 and the 1.
  extended.insert(
      std::ranges::upper_bound(extended, handler.priority, std::greater{}, &Handler::priority),
      handler);
  m_handlers[handler.windowId] = std::make_shared<const std::vector<Handler>>(std::move(extended));
}

}  // namespace vo::standin
