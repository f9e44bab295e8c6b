#include "runtime/host/StateSubscriberBase.h"

#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"

namespace vo {

HRESULT CStateSubscriberBase::Subscribe(WindowId windowId, IUIHost* host) noexcept {
  if (IsSubscribed()) {
    TraceInfo(L"Already subscribed to the states of window {}", windowId);
    return S_FALSE;
  }
  RETURN_HR_IF(E_INVALIDARG, !host);

  const HRESULT lookup = GetService(m_stateManager, host);
  if (!m_stateManager) {
    TraceError(L"The host has no state manager");
    return lookup;
  }

  StateCookie cookie = 0;
  const HRESULT result = m_stateManager->Subscribe(windowId, &cookie);
  if (SUCCEEDED(result)) m_cookie = cookie;
  RETURN_HR(result);
}

void CStateSubscriberBase::Unsubscribe() noexcept {
  if (const StateCookie cookie = m_cookie.exchange(0)) {
    TRACE_IF_FAILED(m_stateManager->Unsubscribe(cookie));
  }
}

HRESULT CStateSubscriberBase::Fire(StateId id, StateData data, bool force) noexcept {
  const StateCookie cookie = m_cookie;
  RETURN_HR_IF(E_FAIL, !cookie);
  return m_stateManager->PostState(cookie, this, id, data, force);
}

HRESULT CStateSubscriberBase::SetTimer(StateId id, uint32_t periodMs, TimerHandle* timer) noexcept {
  const StateCookie cookie = m_cookie;
  RETURN_HR_IF(E_FAIL, !cookie);
  return m_stateManager->SetTimer(cookie, this, id, 0, periodMs, timer);
}

HRESULT CStateSubscriberBase::KillTimer(TimerHandle timer) noexcept {
  const StateCookie cookie = m_cookie;
  RETURN_HR_IF(E_FAIL, !cookie);
  return m_stateManager->KillTimer(cookie, timer);
}

}  // namespace vo
