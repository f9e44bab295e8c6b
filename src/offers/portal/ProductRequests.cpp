#include "offers/portal/ProductRequests.h"

#include "runtime/Failure.h"
#include "runtime/channels/GlobalEvents.h"
#include "runtime/channels/ProductUi.h"
#include "runtime/channels/ProfileServer.h"
#include "runtime/channels/UserCommands.h"
#include "runtime/user/Session.h"

namespace vo {
namespace {

// Empty when out of memory.
ComPtr<IQkBinaryValue> CreateGlobalEventPayload(BrowserIntegrationEvent number) noexcept {
  const uint32_t record[] = {static_cast<uint32_t>(number), GetCurrentSessionId()};
  ComPtr<IQkBinaryValue> payload = qk::CreateBinaryValue();
  if (payload && payload->Reserve(sizeof record) && payload->Store(record, sizeof record)) {
    return payload;
  }
  return nullptr;
}

}  // namespace

HRESULT CProductRequests::FireGlobalEvent(BrowserIntegrationEvent number) noexcept {
  AllowProductUIForeground();
  RETURN_HR_IF(E_FAIL, !m_eventProvider && FAILED(CreateGlobalEventProvider(m_eventProvider)));
  ComPtr<IQkEventSender> sender;
  RETURN_HR_IF(E_FAIL, FAILED(m_eventProvider->GetEventSender(sender.Put())) || !sender);

  const ComPtr<IQkBinaryValue> payload = CreateGlobalEventPayload(number);
  RETURN_HR_IF(E_OUTOFMEMORY, !payload);
  ComPtr<IQkBusEvent> event;
  RETURN_HR_IF(E_FAIL, FAILED(sender->CreateBusEvent(GEVTID_BrowserIntegration, kBusEventGlobal,
                                                     payload.Get(), event.Put())));
  RETURN_HR(sender->Send(event.Get()));
}

HRESULT CProductRequests::SendIeSettingInstalledCommand(BrowserDefault installed) noexcept {
  const ComPtr<IQkDataCollection2> payload = CreateUserCommand(kUserCmdIeSettingInstalled);
  const uint32_t setting = installed == BrowserDefault::kSearchProvider ? 1 : 0;
  RETURN_HR_IF(E_OUTOFMEMORY, !payload || !payload->SetDword(kUserCmdIndexIeSetting, setting));
  ComPtr<IOrvBase> reply;
  RETURN_HR(SendUserCommand(payload.Get(), reply));
}

HRESULT CProductRequests::OpenKeyvane() noexcept {
  AllowProductUIForeground();
  RETURN_HR(LaunchMainUi());
}

}  // namespace vo
