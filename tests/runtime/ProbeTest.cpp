#include "support/Encoding.h"
#include "tests/support/SandboxTest.h"

namespace vo {
namespace {

std::vector<std::wstring> Labelled(const std::vector<probe::Entry>& entries) {
  std::vector<std::wstring> labelled;
  for (const auto& [topic, text] : entries) labelled.push_back(FromUtf8(topic) + L" " + text);
  return labelled;
}

TEST(Probe, KeepsOneOrderOverAllTopicsBesideTheOrderOfEach) {
  probe::SetRecording(true);
  probe::Record("order.ping", L"1");
  probe::Record("order.host.Navigate", L"2");
  probe::Record("order.commit", L"3");
  probe::Record("order.ping", L"4");
  probe::Record("order.host.SetHomePage", L"5");
  probe::SetRecording(false);

  EXPECT_THAT(Labelled(probe::Sequence({"order.host.", "order.ping"})),
              ElementsAre(L"order.ping 1", L"order.host.Navigate 2", L"order.ping 4",
                          L"order.host.SetHomePage 5"));
  EXPECT_THAT(
      Labelled(probe::TakeSequence({"order.host.", "order.commit"})),
      ElementsAre(L"order.host.Navigate 2", L"order.commit 3", L"order.host.SetHomePage 5"));
  EXPECT_THAT(probe::Records("order.host.Navigate"), IsEmpty());
  EXPECT_THAT(probe::TakeRecords("order.ping"), ElementsAre(L"1", L"4"));
  EXPECT_THAT(probe::Sequence({"order."}), IsEmpty());
}

}  // namespace
}  // namespace vo
