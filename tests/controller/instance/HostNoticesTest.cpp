#include "controller/instance/HostNotices.h"
#include "runtime/settings/SettingsKeys.h"
#include "tests/support/HostTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class HostNotices : public HostTest {
 protected:
  HRESULT PostNavigationNoticeIn(BrowserType browser, bool reload) {
    UseBrowser(browser);
    CWindowServices window;
    window.id = Window().Id();
    window.host = UIHost();
    window.browser = &Window().Browser();
    window.siteInfo = &Window().SiteInformation();
    CHostNotices notices{window};
    const auto event = MakeObject<standin::CEvent<INewNavigationEvent>>(
        Window().Id(), standin::EventData{.url = L"http://good.example/", .flag = reload});
    return notices.PostNavigationNotice(*event);
  }
};

TEST_F(HostNotices, TellOfEachNewPageOfInternetExplorerButNotOfAReload) {
  const struct {
    BrowserType browser;
    bool reload;
    HRESULT result;
    size_t posts;
  } cases[] = {
      {kBrowserTypeIE, false, S_OK, 1},
      {kBrowserTypeIE, true, S_FALSE, 0},
      {kBrowserTypeFirefox, false, S_FALSE, 0},
      {kBrowserTypeChrome, false, S_FALSE, 0},
  };
  for (const auto& [browser, reload, result, posts] : cases) {
    SCOPED_TRACE(testing::Message()
                 << "browser " << static_cast<int>(browser) << ", reload " << reload);
    EXPECT_EQ(PostNavigationNoticeIn(browser, reload), result);
    EXPECT_EQ(probe::TakeRecords("host.Post").size(), posts);
  }
}

TEST_F(HostNotices, AreNotPartOfTheStandaloneProduct) {
  Settings().SetDword(kInstallOptionsKey, L"StandaloneKeyvane", 1);
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox}) {
    EXPECT_EQ(PostNavigationNoticeIn(browser, /*reload=*/false), E_NOTIMPL);
  }
  EXPECT_THAT(probe::Records("host.Post"), IsEmpty());
}

}  // namespace
}  // namespace vo
