#include "runtime/product/OfferTargetDate.h"
#include "runtime/resources/SafeStringLoader.h"
#include "runtime/text/UrlHost.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using SmallHelpers = ProductTest;

TEST_F(SmallHelpers, TheHostComesWithoutUserOrPortAndOnlyFromAnAddress) {
  std::wstring host;
  EXPECT_EQ(GetUrlHost(L"https://ann@shop.example:8443/a/b?c=d", host), S_OK);
  EXPECT_EQ(host, L"shop.example");
  EXPECT_EQ(GetUrlHost(L"no address", host), E_FAIL);
  EXPECT_EQ(host, L"shop.example");
}

TEST_F(SmallHelpers, TheDefaultTargetDateIsTheFirstSecondOfSeptember2016) {
  EXPECT_EQ(FormatDate(LocalDate(GetDefaultOfferTargetDate())), L"2016-09-01");
  EXPECT_EQ(FormatDate(LocalDate(GetDefaultOfferTargetDate() - 1)), L"2016-08-31");
}

TEST_F(SmallHelpers, TheSearchProvidersNameLoadsOrFailsQuietly) {
  std::wstring name;
  {
    const CAllocationFault fault;
    EXPECT_FALSE(SafeLoadString(name));
  }
  EXPECT_TRUE(SafeLoadString(name));
  EXPECT_EQ(name, L"Talvor Safe Search");
}

}  // namespace
}  // namespace vo
