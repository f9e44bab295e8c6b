#include "sdk/Notifications.h"
#include "tests/support/LibraryTest.h"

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

}  // namespace
}  // namespace vo
