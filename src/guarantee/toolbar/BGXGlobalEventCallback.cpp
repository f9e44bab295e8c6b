#include "guarantee/toolbar/BGXGlobalEventCallback.h"

#include "guarantee/state/StoredValues.h"
#include "runtime/channels/GlobalEvents.h"
#include "runtime/user/Session.h"

namespace vo {

HRESULT CBGXGlobalEventCallback::SubscribeGlobalEvents() noexcept {
  RETURN_IF_FAILED(CreateGlobalEventProvider(m_eventProvider));
  RETURN_IF_FAILED(m_eventProvider->GetEventBus(m_eventBus.Put()));
  RETURN_HR_IF(E_FAIL, !m_eventBus);
  RETURN_HR(m_eventBus->Subscribe(GetSessionGuid(), kBusEventGlobal, this, &m_eventCookie));
}

void CBGXGlobalEventCallback::Detach() noexcept {
  Target target;
  {
    const qk::CScopedLock lock{m_lock};
    std::swap(target, m_target);
  }
  // Not under the lock: unsubscribing waits for an event in delivery, which may be waiting for it.
  if (m_eventCookie) TRACE_IF_FAILED(m_eventBus->Unsubscribe(std::exchange(m_eventCookie, 0)));
  m_eventBus.Reset();
  m_eventProvider.Reset();
}

void CBGXGlobalEventCallback::OnEvent(IQkBusEvent* event) noexcept {
  const auto [stateMgr, listener] = CurrentTarget();
  if (!event || !stateMgr || !stateMgr->IsSignInPending()) {
    TraceInfo(L"This window waits for no sign-in");
    return;
  }
  const ProductAccount account = GetSignedInAccount();
  if (!account.signedIn || !stateMgr->EndSignIn()) return;
  if (SUCCEEDED(SetFeatureState(kBGXFeatureEnabled, account))) {
    TRACE_IF_FAILED(listener->Fire(m_state, 0, /*force=*/true));
  }
}

CBGXGlobalEventCallback::Target CBGXGlobalEventCallback::CurrentTarget() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_target;
}

}  // namespace vo
