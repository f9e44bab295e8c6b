#include "runtime/channels/GlobalEvents.h"
#include "runtime/user/Session.h"
#include "support/Guid.h"
#include "tests/runtime/channels/InSession.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using GlobalEvents = ProductTest;

struct CListener final : CObject<IQkBusCallback> {
  void OnEvent(IQkBusEvent*) noexcept override { ++events; }
  int events = 0;
};

void Raise(const GUID& id) {
  ComPtr<IQkBusProvider> provider;
  ComPtr<IQkEventSender> sender;
  ComPtr<IQkBusEvent> event;
  ASSERT_HRESULT_SUCCEEDED(CreateGlobalEventProvider(provider));
  ASSERT_EQ(provider->GetEventSender(sender.Put()), S_OK);
  ASSERT_EQ(sender->CreateBusEvent(id, kBusEventGlobal, nullptr, event.Put()), S_OK);
  EXPECT_EQ(sender->Send(event.Get()), S_OK);
}

TEST_F(GlobalEvents, ASubscriberHearsItsOwnEventFromAnotherProviderUntilItLeaves) {
  ComPtr<IQkBusProvider> provider;
  ComPtr<IQkEventBus> bus;
  ASSERT_HRESULT_SUCCEEDED(CreateGlobalEventProvider(provider));
  ASSERT_EQ(provider->GetEventBus(bus.Put()), S_OK);
  const auto listener = MakeObject<CListener>();
  uint32_t cookie = 0;
  ASSERT_EQ(bus->Subscribe(GetSessionGuid(), kBusEventGlobal, listener.Get(), &cookie), S_OK);

  Raise(GEVTID_BrowserIntegration);
  Raise(GetSessionGuid());
  EXPECT_EQ(bus->Unsubscribe(cookie), S_OK);
  Raise(GetSessionGuid());
  EXPECT_EQ(listener->events, 1);
}

TEST_F(GlobalEvents, TheSessionsEventIdHoldsTheLowHalfOfTheSessionId) {
  const std::pair<std::optional<DWORD>, const wchar_t*> cases[] = {
      {1, L"{B1000002-0001-4E21-9B6D-000000000002}"},
      {0x1ABCD, L"{B1000002-ABCD-4E21-9B6D-000000000002}"},
      {std::nullopt, L"{B1000002-0000-4E21-9B6D-000000000002}"},
  };
  for (const auto& [session, id] : cases) {
    const CInSession inSession{session};
    EXPECT_EQ(GuidToString(GetSessionGuid()), id);
  }
}

}  // namespace
}  // namespace vo
