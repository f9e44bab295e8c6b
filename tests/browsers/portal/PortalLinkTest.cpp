#include "browsers/portal/PortalLink.h"
#include "runtime/product/ProductRegistry.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

constexpr wchar_t kOptionsKey[] = LR"(Dynamic\QVO\Settings\InstOps)";

class PortalLinkTest : public ProductTest {
 protected:
  PortalLinkTest() {
    Clock().SetTime(LocalMidnight({2021, 3, 5}));
    Settings().SetString(LR"(QVO\MicrosoftIE)", L"PortalLink", L"ie?a=1");
    Settings().SetString(LR"(QVO\FireFoxEnablement)", L"PortalLink", L"firefox?a=1");
    Settings().SetString(LR"(QVO\ChromeEnablement)", L"PortalLink", L"chrome?a=1");
    Settings().SetDword(kOptionsKey, L"DisableExtensionFeedback", 0);
  }

  static std::wstring Link(BrowserType browser, HRESULT expected = S_OK) {
    std::wstring url;
    EXPECT_EQ(BuildPortalLinkUrl(url, browser), expected);
    return url;
  }
};

TEST_F(PortalLinkTest, EachBrowserSendsItsOwnParameters) {
  const std::wstring product = L"&installSource=client&source=client&product=tspl&year=2015";
  const std::wstring guid = L"&guid=" + QueryMachineId().value();
  const std::wstring fromService = L"&env=prod&vendorid=1000";
  EXPECT_EQ(Link(kBrowserTypeIE), L"ie?a=1&lang=en" + product + fromService);
  EXPECT_EQ(Link(kBrowserTypeChrome), L"chrome?a=1&lang=en" + product + guid +
                                          L"&locale=en_US&geo=US&doi=2021-03-05" + fromService +
                                          L"&ShowUninstallSurvey=1");
  EXPECT_EQ(Link(kBrowserTypeFirefox),
            L"firefox?a=1" + product + guid + L"&ver=22.5.0.10&ShowUninstallSurvey=1");
  EXPECT_EQ(Link(BrowserType{9}), L"chrome?a=1&lang=en" + product + fromService);
}

TEST_F(PortalLinkTest, DoesWithoutTheSurveyAndTheServicesAnswer) {
  probe::Fail("qkUrl.AddParameters", {.result = kFrameworkOk});
  Settings().SetDword(kOptionsKey, L"DisableExtensionFeedback", 1);
  EXPECT_TRUE(Link(kBrowserTypeChrome).ends_with(L"&doi=2021-03-05"));
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"leaves the link as it is")));
  Settings().DeleteValue(kOptionsKey, L"DisableExtensionFeedback");
  EXPECT_TRUE(Link(kBrowserTypeChrome).ends_with(L"&doi=2021-03-05"));
}

TEST_F(PortalLinkTest, GivesNoLinkWhenAStepFails) {
  for (const uint32_t refused : {0, 4, 5}) EXPECT_EQ(Link(BrowserType{refused}, E_FAIL), L"");

  probe::Fail("qkUrl.AddParameters", {.result = E_ACCESSDENIED, .times = 1});
  EXPECT_EQ(Link(kBrowserTypeIE, E_FAIL), L"");
  Settings().DeleteKey(kOptionsKey);
  EXPECT_EQ(Link(kBrowserTypeChrome, E_FAIL), L"");
  EXPECT_NE(Link(kBrowserTypeIE), L"");
  Settings().DeleteValue(LR"(QVO\MicrosoftIE)", L"PortalLink");
  EXPECT_EQ(Link(kBrowserTypeIE, E_FAIL), L"");
}

}  // namespace
}  // namespace vo
