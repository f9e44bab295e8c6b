#include <thread>

#include "sdk/Notifications.h"
#include "support/Bstr.h"
#include "support/Format.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using EventNotifier = LibraryTest;

TEST_F(EventNotifier, AnotherComponentCanCreateOneAndPostWhileNoWindowIsOpen) {
  const auto notifier = m_library.Create<IEventNotifier>(CLSID_EventNotifier);
  ASSERT_TRUE(notifier);
  EXPECT_FALSE(Query<INotifyEnvelope>(notifier));

  notifier->PostEvent(L"blocked", 1, true);
  EXPECT_EQ(m_library.GetObjectCount(), 1U) << "only the notifier may stay";
}

class EventNotifierInBrowser : public ScenarioTest {
 protected:
  // The text and the value of the event that the manager holds under the code, or "nothing".
  static std::wstring Held(standin::CSiteInformation& manager, uint32_t code) {
    ComPtr<INotifyEnvelope> envelope;
    ComPtr<INotifyEvent> payload;
    if (manager.GetEnvelope(8, code, envelope.Put()) != S_OK ||
        FAILED(envelope->GetPayload(payload.Put()))) {
      return L"nothing";
    }
    const ComPtr<INotifyEventItem> item = Query<INotifyEventItem>(payload);
    if (!item) return L"no item";
    Bstr text;
    uint32_t value = 0;
    item->GetText(text.Put());
    item->GetValue(&value);
    return Format(L"{} {}", text.View(), value);
  }

  const ComPtr<IEventNotifier> m_notifier = m_library.Create<IEventNotifier>(CLSID_EventNotifier);
};

TEST_F(EventNotifierInBrowser, ReachesTheManagerOfTheWindowWhoseThreadPostsIt) {
  standin::CHostWindow& first = StartBrowser();
  standin::CHostWindow& second = Host().OpenWindow();
  std::ignore = probe::TakeRecords("host.Post");

  m_notifier->PostEvent(L"to the window opened last", 4, false);
  EXPECT_EQ(Held(second.SiteInformation(), 600), L"to the window opened last 4");
  EXPECT_EQ(Held(first.SiteInformation(), 600), L"nothing");

  std::jthread{[&] { m_notifier->PostEvent(L"from a thread of no window", 5, true); }}.join();
  EXPECT_THAT(probe::TakeRecords("host.Post"), ElementsAre(L"8 600"));

  Host().CloseWindow(second.Id());
  m_notifier->PostEvent(L"to the window that is left", 6, true);
  EXPECT_EQ(Held(first.SiteInformation(), 700), L"to the window that is left 6");
}

TEST_F(EventNotifierInBrowser, ReachesNobodyOnceTheWindowHasStopped) {
  const ComPtr<standin::CSiteInformation> manager{&StartBrowser().SiteInformation()};
  m_notifier->PostEvent(L"to a running window", 1, true);
  EXPECT_EQ(Held(*manager, 700), L"to a running window 1");

  Host().Module()->StopInstance(Window().Id());
  m_notifier->PostEvent(L"to a stopped window", 2, true);
  EXPECT_EQ(Held(*manager, 700), L"to a running window 1");

  Host().CloseWindow(Window().Id());
  std::ignore = probe::TakeRecords("host.Post");
  m_notifier->PostEvent(L"to a closed window", 3, true);
  EXPECT_THAT(probe::Records("host.Post"), IsEmpty());
}

}  // namespace
}  // namespace vo
