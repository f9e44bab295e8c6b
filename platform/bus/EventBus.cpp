// qkBus.dll. An event reaches the subscribers in this process, on the sender's thread, before Send
// returns. It is recorded under "global-event" with its id and its payload:
// "{B100008F-7F3C-4E21-9B6D-00000000008F} [07 00 00 00 01 00 00 00]".

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/base/Description.h"
#include "platform/common/Component.h"
#include "sdk/channels/GlobalEvents.h"
#include "support/Format.h"
#include "support/Guid.h"

namespace vo::standin {
namespace {

// As the real bus does, Unsubscribe returns only when no other thread is inside the callback, so
// that its owner may let go of what the callback uses.
class CSubscriptions {
 public:
  uint32_t Add(const GUID& id, IQkBusCallback* callback) {
    const std::scoped_lock lock{m_mutex};
    m_byCookie[++m_lastCookie] = {id, callback};
    return m_lastCookie;
  }

  bool Remove(uint32_t cookie) {
    std::unique_lock lock{m_mutex};
    const auto removed = m_byCookie.extract(cookie);
    m_delivered.wait(lock, [&] { return !IsDeliveringElsewhere(cookie); });
    // The callback's last release may call the bus.
    lock.unlock();
    return !removed.empty();
  }

  // Callbacks may subscribe and unsubscribe, so the next one is looked up afresh each time.
  void Deliver(const GUID& id, IQkBusEvent* event) {
    for (uint32_t cookie = 0; const std::optional<Subscription> next = BeginNext(id, cookie);) {
      next->callback->OnEvent(event);
      EndDelivery(cookie);
    }
  }

 private:
  struct Subscription {
    GUID id;
    ComPtr<IQkBusCallback> callback;
  };

  std::optional<Subscription> BeginNext(const GUID& id, uint32_t& cookie) {
    const std::scoped_lock lock{m_mutex};
    for (auto next = m_byCookie.upper_bound(cookie); next != m_byCookie.end(); ++next) {
      if (next->second.id != id) continue;
      cookie = next->first;
      m_delivering.emplace(cookie, std::this_thread::get_id());
      return next->second;
    }
    return std::nullopt;
  }

  void EndDelivery(uint32_t cookie) {
    const std::scoped_lock lock{m_mutex};
    m_delivering.erase(m_delivering.find({cookie, std::this_thread::get_id()}));
    m_delivered.notify_all();
  }

  // A callback may unsubscribe itself.
  bool IsDeliveringElsewhere(uint32_t cookie) const {
    return std::ranges::any_of(m_delivering, [&](const auto& delivery) {
      return delivery.first == cookie && delivery.second != std::this_thread::get_id();
    });
  }

  std::mutex m_mutex;
  std::condition_variable m_delivered;
  std::map<uint32_t, Subscription> m_byCookie;
  std::multiset<std::pair<uint32_t, std::thread::id>> m_delivering;
  uint32_t m_lastCookie = 0;
};

class CEvent final : public CStandIn<IQkBusEvent> {
 public:
  CEvent(const GUID& id, IOrvBase* payload) : m_id{id}, m_payload{payload} {}

  HRESULT GetId(GUID* id) noexcept override {
    *id = m_id;
    return S_OK;
  }

  HRESULT GetPayload(IOrvBase** payload) noexcept override {
    m_payload.CopyTo(payload);
    return S_OK;
  }

 private:
  const GUID m_id;
  const ComPtr<IOrvBase> m_payload;
};

class CBus final : public CStandIn<IQkBusProvider, IQkEventSender, IQkEventBus> {
 public:
  HRESULT GetEventSender(IQkEventSender** sender) noexcept override {
    STANDIN_CALL("qkBus.GetEventSender");
    ComPtr<IQkEventSender>{this}.CopyTo(sender);
    return S_OK;
  }

  HRESULT GetEventBus(IQkEventBus** bus) noexcept override {
    STANDIN_CALL("qkBus.GetEventBus");
    ComPtr<IQkEventBus>{this}.CopyTo(bus);
    return S_OK;
  }

  HRESULT CreateBusEvent(const GUID& id, uint32_t flags, IOrvBase* payload,
                         IQkBusEvent** event) noexcept override {
    STANDIN_CALL("qkBus.CreateEvent");
    if (flags != kBusEventGlobal) return E_INVALIDARG;
    MakeObject<CEvent>(id, payload).CopyTo(event);
    return S_OK;
  }

  HRESULT Send(IQkBusEvent* event) noexcept override {
    STANDIN_CALL("qkBus.Send");
    if (!event) return E_INVALIDARG;
    GUID id{};
    ComPtr<IOrvBase> payload;
    event->GetId(&id);
    event->GetPayload(payload.Put());
    probe::Record("global-event", Format(L"{} {}", GuidToString(id), Describe(payload.Get())));
    Immortal<CSubscriptions>().Deliver(id, event);
    return S_OK;
  }

  HRESULT Subscribe(const GUID& id, uint32_t flags, IQkBusCallback* callback,
                    uint32_t* cookie) noexcept override {
    STANDIN_CALL("qkBus.Subscribe");
    if (flags != kBusEventGlobal || !callback) return E_INVALIDARG;
    *cookie = Immortal<CSubscriptions>().Add(id, callback);
    return S_OK;
  }

  // Even a call that is made to fail lets the callback go: its owner has no other way to.
  HRESULT Unsubscribe(uint32_t cookie) noexcept override {
    const bool removed = Immortal<CSubscriptions>().Remove(cookie);
    STANDIN_CALL("qkBus.Unsubscribe");
    return removed ? S_OK : E_INVALIDARG;
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CBus>(CLSID_QkBusProvider))

}  // namespace vo::standin
