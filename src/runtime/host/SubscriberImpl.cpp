#include "runtime/host/SubscriberImpl.h"

#include "runtime/Failure.h"
#include "runtime/OutParameter.h"
#include "runtime/host/HostServices.h"
#include "runtime/host/Subscription.h"

namespace vo {
namespace {

HRESULT CallPublisher(IUIHost* source, HRESULT (IPublisher::*operation)(ISubscriber*) noexcept,
                      ISubscriber* subscriber) noexcept {
  ComPtr<IPublisher> publisher;
  const HRESULT lookup = GetService(publisher, source);
  if (!publisher) {
    TraceError(L"The host has no event publisher");
    return lookup;
  }
  return (*publisher.*operation)(subscriber);
}

}  // namespace

HRESULT CSubscriberImpl::CreateInstance(ComPtr<CSubscriberImpl>& out, IOrvBase* owner,
                                        uint32_t cookie) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    out = MakeObject<CSubscriberImpl>(owner, cookie);
    return S_OK;
  });
}

HRESULT CSubscriberImpl::Add(const GUID& eventId, EventCallback callback,
                             uint32_t priority) noexcept {
  RETURN_HR_IF(E_FAIL, !m_owner);
  ComPtr<ISubscription> subscription;
  RETURN_IF_FAILED(
      CreateSubscription(eventId, m_owner.Get(), subscription, callback, m_cookie, priority));
  return Guarded(E_OUTOFMEMORY, [&] {
    const qk::CScopedLock lock{m_lock};
    m_subscriptions.push_back(std::move(subscription));
    return S_OK;
  });
}

void CSubscriberImpl::RemoveAll() noexcept {
  const qk::CScopedLock lock{m_lock};
  m_subscriptions.clear();
}

HRESULT CSubscriberImpl::Register(IUIHost* source) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !source);
  RETURN_HR_IF(E_FAIL, Count() == 0);
  return CallPublisher(source, &IPublisher::Subscribe, this);
}

HRESULT CSubscriberImpl::Unregister(IUIHost* source) noexcept {
  return CallPublisher(source, &IPublisher::Unsubscribe, this);
}

HRESULT CSubscriberImpl::GetCount(uint32_t* count) noexcept { return GiveValue(Count(), count); }

HRESULT CSubscriberImpl::GetAt(uint32_t index, ISubscription** subscription) noexcept {
  RETURN_HR_IF(E_POINTER, !subscription);
  const qk::CScopedLock lock{m_lock};
  RETURN_HR_IF(E_FAIL, index >= m_subscriptions.size());
  m_subscriptions[index].CopyTo(subscription);
  return S_OK;
}

uint32_t CSubscriberImpl::Count() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return static_cast<uint32_t>(m_subscriptions.size());
}

}  // namespace vo
