#include "runtime/channels/Channel.h"
#include "runtime/channels/StatsChannel.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using StatsChannel = ProductTest;

HRESULT CountSearch() { return SendStatsWriteRequest(L"S-1-5-7", L"SAFESEARCH_COUNT", 20160305); }

TEST_F(StatsChannel, AWriteRequestArrivesWhole) {
  EXPECT_EQ(CountSearch(), S_OK);
  EXPECT_THAT(probe::Records("channel"), ElementsAre(L"g_voOrvDSCommandChannel"));
  EXPECT_THAT(probe::Records("statistics"),
              ElementsAre(LR"({1:"S-1-5-7", 2:"SAFESEARCH_COUNT", 3:20160305, 4:1, 5:1})"));
}

TEST_F(StatsChannel, TheChannelIsTriedTwiceAndNoMore) {
  probe::Fail("qkPipe.OpenChannel", {.result = kChannelNotFound, .times = 1});
  EXPECT_EQ(CountSearch(), S_OK);
  EXPECT_EQ(probe::TakeRecords("channel").size(), 2U);

  probe::Fail("qkPipe.OpenChannel", {.result = kChannelNotFound});
  EXPECT_EQ(CountSearch(), kChannelUnavailable);
  EXPECT_EQ(probe::TakeRecords("channel").size(), 2U);
}

TEST_F(StatsChannel, NothingIsSentAfterAFailure) {
  const std::pair<const char*, HRESULT> cases[] = {
      {"qkBase.CreateFromFile", E_FAIL},
      {"qkBase.CreateDataCollection", E_OUTOFMEMORY},
      {"qkBase.CreateStringValue", E_OUTOFMEMORY},
      {"qkBase.SetValue", E_OUTOFMEMORY},
      {"qkPipe.SendCommand", E_ABORT},
  };
  for (const auto& [operation, expected] : cases) {
    probe::Fail(operation, {.result = E_ABORT, .times = 1});
    EXPECT_EQ(CountSearch(), expected) << operation;
  }
  EXPECT_THAT(probe::Records("statistics"), IsEmpty());
}

TEST_F(StatsChannel, TodayIsTheLocalDateAsANumber) {
  Clock().SetTime(LocalMidnight({2016, 3, 5}));
  EXPECT_EQ(GetTodayAsNumber(), 20160305U);
  Clock().SetTime(Clock().Time() - 1);
  EXPECT_EQ(GetTodayAsNumber(), 20160304U);
  Clock().SetTime(kNever);
  EXPECT_EQ(GetTodayAsNumber(), 0U);
}

}  // namespace
}  // namespace vo
