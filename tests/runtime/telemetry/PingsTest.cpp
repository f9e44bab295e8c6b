#include "runtime/telemetry/RatingTelemetry.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

class Pings : public ProductTest {
 protected:
  CPingSender m_sender;
  CRatingTelemetry m_telemetry;
};

TEST_F(Pings, PairsArriveInOrderAndNumbersAsHexadecimalText) {
  PingPairs pairs;
  EXPECT_TRUE(AddPingPair(pairs, L"h", L"tspl"));
  EXPECT_TRUE(AddPingPair(pairs, L"B", L""));
  EXPECT_EQ(m_sender.SendPingPairs(kPingIEPortal, 0, kUsagePingFlags, pairs), S_OK);
  EXPECT_EQ(m_sender.SendPing(PingId{7}, 3, {false, true}), S_OK);
  EXPECT_EQ(m_sender.SendPingWithValue(kPingOfferAnswer, 1, L"A", 255, kBlockPingFlags), S_OK);
  EXPECT_EQ(m_sender.SendPingWithTwoValues(kPingShoppingGuarantee, 2, L"AB", 0, L"A", 0xDEADBEEF,
                                           kUsagePingFlags),
            S_OK);

  EXPECT_THAT(probe::Records("ping"),
              ElementsAre(L"11029 0 (1,1) h=tspl B=", L"7 3 (0,1)", L"11012 1 (1,0) A=FF",
                          L"11030 2 (1,1) AB=0 A=DEADBEEF"));
  EXPECT_EQ(probe::CallCount("qkBase.CreateObject"), 1U);
}

TEST_F(Pings, UnfitPairsAreRefusedBeforeAnythingIsCreated) {
  PingPairs pairs;
  EXPECT_FALSE(AddPingPair(pairs, L"", L"1"));
  EXPECT_FALSE(AddPingPair(pairs, nullptr, L"1"));
  EXPECT_FALSE(AddPingPair(pairs, L"A", nullptr));
  {
    const CAllocationFault fault;
    EXPECT_FALSE(AddPingPair(pairs, L"A", L"1"));
  }
  EXPECT_THAT(pairs, IsEmpty());

  EXPECT_EQ(m_sender.SendPingWithValue(kPingIEPortal, 0, nullptr, 1, {}), E_INVALIDARG);
  EXPECT_EQ(m_sender.SendPingWithValue(kPingIEPortal, 0, L"", 1, {}), E_FAIL);
  const std::pair<const wchar_t*, const wchar_t*> names[] = {
      {L"A", L"AB"}, {L"A", L"A"}, {nullptr, L"A"}, {L"A", nullptr}};
  for (const auto& [first, second] : names) {
    EXPECT_EQ(m_sender.SendPingWithTwoValues(kPingIEPortal, 0, first, 1, second, 2, {}),
              E_INVALIDARG);
  }
  EXPECT_EQ(probe::CallCount("qkBase.CreateObject"), 0U);
}

TEST_F(Pings, AMissingSenderIsReportedAndTriedAgainButALostPingIsNot) {
  for (const char* operation : {"qkBase.GetObjectCreationService", "qkBase.CreateObject"}) {
    probe::Fail(operation, {.result = kFrameworkLoadFailed, .times = 1});
    EXPECT_EQ(m_sender.SendPing(kPingIEPortal, 1, {}), E_FAIL) << operation;
  }
  probe::Fail("qkPing.Send", {.result = E_ABORT, .times = 1});
  EXPECT_EQ(m_sender.SendPing(kPingIEPortal, 2, {}), E_ABORT);
  EXPECT_EQ(m_sender.SendPing(kPingIEPortal, 3, {}), S_OK);

  EXPECT_THAT(probe::Records("ping"), ElementsAre(L"11029 3 (0,0)"));
  EXPECT_THAT(probe::Records("error"), ElementsAre(testing::_, HasSubstr(L"80010300")));
}

TEST_F(Pings, OnlyBlockingRatingsHaveAPing) {
  const auto pingsOfAllRatings = [&](const RatingPingOptions& options) {
    std::map<uint32_t, std::wstring> pings;
    for (uint32_t rating = 0; rating < kRatingStateCount; ++rating) {
      const HRESULT result =
          m_telemetry.SendRatingPing(L"http://bad.example/", RatingState{rating}, options);
      for (const std::wstring& ping : probe::TakeRecords("ping")) pings[rating] += ping;
      EXPECT_EQ(result, pings.contains(rating) ? S_OK : S_FALSE) << rating;
    }
    return pings;
  };
  using testing::Pair;
  EXPECT_THAT(pingsOfAllRatings({}),
              ElementsAre(Pair(9, L"11003 1001 (1,0) A=NA"), Pair(10, L"11003 1000 (1,0) A=NA"),
                          Pair(13, L"11004 1001 (1,0) A=NA"), Pair(14, L"11004 1001 (1,0) A=NA")));
  EXPECT_THAT(pingsOfAllRatings({.viewedAnyway = true, .pageBadBlocking = true}),
              ElementsAre(Pair(9, L"11003 1011 (1,0) A=NA"), Pair(10, L"11003 1010 (1,0) A=NA"),
                          Pair(11, L"11004 1010 (1,0) A=NA"), Pair(12, L"11004 1010 (1,0) A=NA"),
                          Pair(13, L"11004 1011 (1,0) A=NA"), Pair(14, L"11004 1011 (1,0) A=NA")));

  EXPECT_EQ(m_telemetry.SendRatingPing(nullptr, kRatingKnownBad, {}), E_INVALIDARG);
  probe::Fail("qkPing.Send", {.result = E_ABORT});
  EXPECT_EQ(m_telemetry.SendRatingPing(L"http://bad.example/", kRatingKnownBad, {}), E_ABORT);
}

TEST_F(Pings, ThePageAddressGivesAwayNothingButSchemeHostAndPath) {
  const std::wstring longest = L"http://bad.example/" + std::wstring(2064, L'x');
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"https://ann:secret@bad.example:8443/log/in?token=1#top", L"https://bad.example/log/in"},
      {L"http://bad.example?token=1", L"http://bad.example"},
      {longest + L"?a=b", longest},
      {longest + L"x", L"http://bad.example"},
      {L"no address", L"Error"},
  };
  for (const auto& [url, address] : cases) {
    EXPECT_EQ(m_telemetry.SendRatingPing(url.c_str(), kRatingKnownBad, {.includeAddress = true}),
              S_OK);
    EXPECT_THAT(probe::TakeRecords("ping"), ElementsAre(L"11003 1000 (1,0) A=" + address));
  }
}

}  // namespace
}  // namespace vo
