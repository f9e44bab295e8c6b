#include "runtime/host/Subscription.h"

#include "runtime/Failure.h"
#include "runtime/Object.h"
#include "runtime/OutParameter.h"

namespace vo {
namespace {

class CSubscription final : public CObject<ISubscription> {
 public:
  CSubscription(const GUID& eventId, IOrvBase* owner, EventCallback callback, uint32_t cookie,
                uint32_t priority) noexcept
      : m_eventId{eventId},
        m_owner{owner},
        m_callback{callback},
        m_cookie{cookie},
        m_priority{priority} {}

  HRESULT GetCookie(uint32_t* cookie) noexcept override { return GiveValue(m_cookie, cookie); }
  HRESULT GetEventId(GUID* eventId) noexcept override { return GiveValue(m_eventId, eventId); }
  HRESULT GetPriority(uint32_t* priority) noexcept override {
    return GiveValue(m_priority, priority);
  }

  HRESULT GetCallback(IOrvBase** owner, EventCallback* callback) noexcept override {
    RETURN_HR_IF(E_POINTER, !owner || !callback);
    RETURN_HR_IF(E_FAIL, !m_callback);
    m_owner.CopyTo(owner);
    *callback = m_callback;
    return S_OK;
  }

  bool Matches(ISubscriptionBase* other) noexcept override {
    uint32_t cookie = 0;
    GUID eventId{};
    return other && SUCCEEDED(other->GetCookie(&cookie)) && cookie == m_cookie &&
           SUCCEEDED(other->GetEventId(&eventId)) && eventId == m_eventId;
  }

  bool MatchesSubscription(ISubscription* other) noexcept override {
    ComPtr<IOrvBase> owner;
    EventCallback callback = nullptr;
    return other && SUCCEEDED(other->GetCallback(owner.Put(), &callback)) && owner == m_owner &&
           callback == m_callback && Matches(other);
  }

 private:
  const GUID m_eventId;
  const ComPtr<IOrvBase> m_owner;
  const EventCallback m_callback;
  const uint32_t m_cookie;
  const uint32_t m_priority;
};

}  // namespace

HRESULT CreateSubscription(const GUID& eventId, IOrvBase* owner, ComPtr<ISubscription>& out,
                           EventCallback callback, uint32_t cookie, uint32_t priority) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !owner);
  return Guarded(E_OUTOFMEMORY, [&] {
    out = MakeObject<CSubscription>(eventId, owner, callback, cookie, priority);
    return S_OK;
  });
}

}  // namespace vo
