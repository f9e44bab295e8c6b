#include "controller/offers/FirstRunSetup.h"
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
                                     .String(6197, L"&from=searchbox")} {
    m_window.id = Window().Id();
    m_window.host = UIHost();
    m_window.browser = &Window().Browser();
  }
  ~FirstRunStrings() override { m_searchBox.Stop(); }

  const OfferUser m_user;
  CWindowServices m_window;
  CInstanceSettings m_settings{m_window};
  const ComPtr<CStateMgrBase> m_subscriber = MakeObject<CStateMgrBase>();
  CInstanceTimers m_timers{*m_subscriber};
  CWindowSearchBox m_searchBox{m_window, m_timers};
  CFirstRunSetup m_setup{m_window, m_settings, m_searchBox};
};

TEST_F(FirstRunStrings, NameTheProviderAndEndItsAddressByTheBrowsersVersion) {
  for (const auto& [version, ending] :
       {std::pair{11U, L"&from=onebox"}, std::pair{9U, L"&from=onebox"},
        std::pair{8U, L"&from=searchbox"}}) {
    Host().Profile().majorVersion = version;
    EXPECT_EQ(m_setup.SetupSearchProvider(/*forced=*/true), S_OK) << version;
    EXPECT_EQ(SearchScopeValue(kOwnScope, L"DisplayName"), L"Unsere Suche") << version;
    EXPECT_THAT(SearchScopeValue(kOwnScope, L"URL"), EndsWith(ending)) << version;
  }
}

}  // namespace
}  // namespace vo
