#include "tests/controller/offers/FirstRunParts.h"
#include "tests/support/HostTest.h"
#include "tests/support/Offers.h"

namespace vo {
namespace {

using testing::EndsWith;

// The provider's name and the end of its address are the language module's.
class FirstRunStrings : public HostTest {
 protected:
  FirstRunStrings()
      : HostTest{kBrowserTypeIE, OwnResources{}
                                     .String(5517, L"Unsere Suche")
                                     .String(6196, L"&from=onebox")
                                     .String(6197, L"&from=searchbox")} {}

  const OfferUser m_user;
  CFirstRunParts m_parts{Window(), UIHost()};
};

TEST_F(FirstRunStrings, NameTheProviderAndEndItsAddressByTheBrowsersVersion) {
  for (const auto& [version, ending] :
       {std::pair{11U, L"&from=onebox"}, std::pair{9U, L"&from=onebox"},
        std::pair{8U, L"&from=searchbox"}}) {
    Host().Profile().majorVersion = version;
    EXPECT_EQ(m_parts.setup.SetupSearchProvider(/*forced=*/true), S_OK) << version;
    EXPECT_EQ(SearchScopeValue(kOwnScope, L"DisplayName"), L"Unsere Suche") << version;
    EXPECT_THAT(SearchScopeValue(kOwnScope, L"URL"), EndsWith(ending)) << version;
  }
}

}  // namespace
}  // namespace vo
