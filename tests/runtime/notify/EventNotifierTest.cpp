#include <thread>

#include "platform/host/services/ServiceRegistry.h"
#include "platform/host/window/SiteInformation.h"
#include "runtime/notify/EventNotifier.h"
#include "runtime/notify/EventSender.h"
#include "runtime/notify/NotifyEvents.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

class EventNotifier : public ProductTest {
 protected:
  EventNotifier() { m_host->Add<IEventManagerThread>(m_manager.Get(), GetCurrentThreadId()); }

  // What the envelope that was posted with this code holds, field by field.
  std::wstring Posted(uint32_t code) {
    ComPtr<INotifyEnvelope> envelope;
    if (m_manager->GetEnvelope(8, code, envelope.Put()) != S_OK) return L"nothing";
    uint32_t version = 0;
    bool flag = false;
    ComPtr<INotifyEvent> payload;
    envelope->GetVersion(&version);
    envelope->GetFlag(&flag);
    envelope->GetPayload(payload.Put());

    const ComPtr<INotifyEventItem> item = Query<INotifyEventItem>(payload);
    uint32_t type = 0;
    uint32_t value = 0;
    Bstr text;
    item->GetType(&type);
    item->GetValue(&value);
    item->GetText(text.Put());
    return Format(L"{} {} {} {} {}", version, flag, type, text ? text.View() : L"(null)", value);
  }

  const ComPtr<standin::CSiteInformation> m_manager =
      MakeObject<standin::CSiteInformation>(std::make_shared<standin::HostContext>());
  const ComPtr<standin::CServiceRegistry> m_host = MakeObject<standin::CServiceRegistry>();
  ComPtr<CEventSender> m_sender = GetEventSender();
  const ComPtr<IEventNotifier> m_notifier = MakeObject<CEventNotifier>();
};

TEST_F(EventNotifier, TheFlagChoosesTheEnvelopesCodeAndTheItemsType) {
  m_sender->Connect(m_host.Get(), kBrowserTypeIE);
  m_notifier->PostEvent(L"blocked", 4, false);
  m_notifier->PostEvent(nullptr, 0, true);
  m_notifier->PostEvent(L"says nothing", 0, false);

  EXPECT_THAT(probe::Records("host.Post"), ElementsAre(L"8 600", L"8 700"));
  EXPECT_EQ(Posted(600), L"1 true 3002 blocked 4");
  EXPECT_EQ(Posted(700), L"1 true 3003 (null) 0");
  EXPECT_THAT(Traces(), testing::Contains(testing::EndsWith(L"An event of value 0 without its flag "
                                                            L"is not posted")));
}

TEST_F(EventNotifier, EventsAreDroppedUnlessTheirThreadIsAnInternetExplorerWindows) {
  m_notifier->PostEvent(L"not connected", 1, false);
  m_sender->Connect(m_host.Get(), kBrowserTypeChrome);
  m_notifier->PostEvent(L"another browser", 1, false);
  m_sender->Connect(nullptr, kBrowserTypeIE);
  m_notifier->PostEvent(L"no host", 1, false);
  m_sender->Connect(m_host.Get(), kBrowserTypeIE);
  std::jthread{[&] { m_notifier->PostEvent(L"another thread", 1, false); }}.join();
  m_sender.Reset();
  m_notifier->PostEvent(L"the last window has closed", 1, false);

  EXPECT_THAT(probe::Records("host.Post"), IsEmpty());
  EXPECT_THAT(probe::Records("error"), IsEmpty());
}

TEST_F(EventNotifier, AnItemThatCannotBeMadeIsReported) {
  m_sender->Connect(m_host.Get(), kBrowserTypeIE);
  {
    const CAllocationFault fault;
    m_notifier->PostEvent(L"lost", 1, false);
  }
  EXPECT_THAT(probe::Records("host.Post"), IsEmpty());
  EXPECT_THAT(probe::Records("error"), ElementsAre(HasSubstr(L"8007000E")));
}

TEST_F(EventNotifier, AHostCanBeReplacedWhileAnotherThreadPosts) {
  m_sender->Connect(m_host.Get(), kBrowserTypeIE);
  const std::jthread windows{[&, thread = GetCurrentThreadId()](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      const auto host = MakeObject<standin::CServiceRegistry>();
      host->Add<IEventManagerThread>(m_manager.Get(), thread);
      m_sender->Connect(host.Get(), kBrowserTypeIE);
    }
  }};
  for (int i = 0; i < 2000; ++i) m_notifier->PostEvent(L"x", 1, false);
  EXPECT_EQ(probe::Records("host.Post").size(), 2000U);
}

using NotifyEvents = ProductTest;

TEST_F(NotifyEvents, ItemsAreEqualByTypeAndValueAndPlainEventsByTypeAlone) {
  const auto item = MakeObject<CNotifyEventItem>(3002, L"a", 1);
  EXPECT_TRUE(item->IsEqual(MakeObject<CNotifyEventItem>(3002, L"b", 1).Get()));
  EXPECT_FALSE(item->IsEqual(MakeObject<CNotifyEventItem>(3002, L"a", 2).Get()));
  EXPECT_FALSE(item->IsEqual(MakeObject<CNotifyEventItem>(3003, L"a", 1).Get()));
  EXPECT_FALSE(item->IsEqual(nullptr));

  const auto plain = MakeObject<CNotifyEventBase<>>(3002);
  EXPECT_TRUE(plain->IsEqual(item.Get()));
  EXPECT_FALSE(item->IsEqual(plain.Get()));
}

BSTR WINAPI RefuseString(const char*, UINT) { return nullptr; }

TEST_F(NotifyEvents, ATextThatCannotBeCopiedIsAFailure) {
  const auto item = MakeObject<CNotifyEventItem>(3002, L"a", 1);
  const standin::CImportPatch patch{GetModuleHandleW(nullptr), "SysAllocStringByteLen",
                                    RefuseString};
  Bstr text;
  EXPECT_EQ(item->GetText(text.Put()), E_OUTOFMEMORY);
}

}  // namespace
}  // namespace vo
