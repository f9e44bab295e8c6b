/*
 * Sends pings through one helper and checks what becomes of a pair whose sending failed.
 */
#include "tests/guarantee/GuaranteeTest.h"

namespace vo {
namespace {

using GuaranteePings = ProductTest;

TEST_F(GuaranteePings, APairThatCouldNotBeSentGoesOutWithTheNextAndOnlyOnce) {
  CBGXHelper helper;
  EXPECT_EQ(helper.SendStat({L"", L"1"}), E_FAIL);
  // The failed pair is kept and goes out in front of the next, as A=2 B=1. The ping after that
  // carries E=1 alone.
  probe::Fail("qkPing.Send", {.times = 1});
  EXPECT_EQ(helper.SendStat(kPingOfferShownOnClick), E_FAIL);
  EXPECT_EQ(helper.SendStat(kPingOfferAccepted), S_OK);
  EXPECT_EQ(helper.SendStat(kPingEnableSuccess), S_OK);
  EXPECT_THAT(probe::Records("ping"), ElementsAre(L"11030 0 (1,1) A=2 B=1", L"11030 0 (1,1) E=1"));
}

}  // namespace
}  // namespace vo
