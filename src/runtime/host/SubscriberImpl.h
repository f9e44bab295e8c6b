#pragma once

#include <vector>

#include "runtime/Object.h"
#include "sdk/base/Locks.h"
#include "sdk/host/Publisher.h"
#include "sdk/host/UIHost.h"

namespace vo {

// The list of events that an owner wants from the host's publisher.
//
// It holds a reference on the owner, which therefore lives until it has unregistered the list and
// let go of it.
class CSubscriberImpl final : public CObject<ISubscriber> {
 public:
  // Each callback gets `owner` back as it is given here. The cookie is the window's id.
  [[nodiscard]] static HRESULT CreateInstance(ComPtr<CSubscriberImpl>& out, IOrvBase* owner,
                                              uint32_t cookie) noexcept;
  CSubscriberImpl(IOrvBase* owner, uint32_t cookie) noexcept : m_owner{owner}, m_cookie{cookie} {}

  HRESULT Add(const GUID& eventId, EventCallback callback, uint32_t priority) noexcept;
  void RemoveAll() noexcept;

  // An empty list is refused. Without a publisher, both answer what the lookup answered.
  HRESULT Register(IUIHost* source) noexcept;
  HRESULT Unregister(IUIHost* source) noexcept;

  HRESULT GetCount(uint32_t* count) noexcept override;
  HRESULT GetAt(uint32_t index, ISubscription** subscription) noexcept override;

 private:
  [[nodiscard]] uint32_t Count() const noexcept;

  const ComPtr<IOrvBase> m_owner;
  const uint32_t m_cookie;
  qk::CCriticalSection m_lock;
  std::vector<ComPtr<ISubscription>> m_subscriptions;
};

// The callback for a handler that is a member of the owner. `Interface` is the one as which the
// owner was given to CreateInstance:
//   Add(EVTID_PageUrlUpdate, CallMember<CSearchBox, IUICtrl, &CSearchBox::OnPageUrlUpdate>, 10)
template <class Owner, class Interface, auto Handler>
HRESULT CallMember(IOrvBase* owner, IOrvBase* event) noexcept {
  return (static_cast<Owner*>(static_cast<Interface*>(owner))->*Handler)(event);
}

}  // namespace vo
