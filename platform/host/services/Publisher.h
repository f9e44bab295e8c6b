#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/common/StandIn.h"
#include "sdk/host/Publisher.h"
#include "sdk/host/UIHost.h"

namespace vo::standin {

class CPublisher final : public CStandIn<IPublisher> {
 public:
  // Calls the window's handlers for the event, on this thread. A handler that is unsubscribed
  // meanwhile is still called, as it might be when another thread does that.
  void Publish(WindowId windowId, const GUID& eventId, IOrvBase* event);

  // Answers how many subscriptions the window still had.
  size_t DropWindow(WindowId windowId);

  HRESULT Subscribe(ISubscriber* subscriber) noexcept override;
  HRESULT Unsubscribe(ISubscriber* subscriber) noexcept override;

 private:
  struct Handler {
    ComPtr<ISubscriber> subscriber;
    WindowId windowId = kNoWindowId;
    GUID eventId{};
    uint32_t priority = 0;
    ComPtr<IOrvBase> owner{};
    EventCallback callback = nullptr;
  };

  // Replaced and never changed, so that a delivery needs neither the lock nor a copy.
  using Handlers = std::shared_ptr<const std::vector<Handler>>;

  HRESULT AddAll(ISubscriber* subscriber);
  HRESULT RemoveAll(ISubscriber* subscriber);
  static HRESULT ReadHandler(uint32_t index, Handler& handler) noexcept;
  void Add(const Handler& handler);

  std::mutex m_lock;
  std::unordered_map<WindowId, Handlers> m_handlers;
};

}  // namespace vo::standin
