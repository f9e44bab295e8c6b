#include "browsers/chrome/ExtensionIds.h"
#include "offers/defaults/HomePage.h"
#include "offers/defaults/HomePageUrl.h"
#include "tests/support/HostTest.h"
#include "tests/support/Offers.h"

namespace vo {
namespace {

TEST(HomePageUrl, IsKnownByItsHostAlone) {
  for (const wchar_t* own : {L"https://search.talvor.example/", L" HTTP://Search.Talvor.Example:80",
                             L"search.talvor.example/?prt=x"}) {
    EXPECT_TRUE(IsOwnHomePageUrl(own)) << own;
  }
  for (const wchar_t* other :
       {L"", L"about:blank", L"https://mine.example/?from=https://search.talvor.example/",
        L"https://mine.example/search.talvor.example",
        L"https://search.talvor.example.mine.example/",
        L"https://search.talvor.example@mine.example/", L"search.talvor.example.mine.example"}) {
    EXPECT_FALSE(IsOwnHomePageUrl(other)) << other;
  }
}

TEST(HomePageUrl, TakesParametersWithTheRightSeparator) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"https://a/", L"https://a/?o=1"},         {L"https://a/?", L"https://a/?o=1"},
      {L"https://a/?X=Y", L"https://a/?X=Y&o=1"}, {L"https://a/?x&", L"https://a/?x&o=1"},
      {L"https://a/#b?c", L"https://a/?o=1#b?c"},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(AppendToQuery(url, L"o=1"), expected);
}

class HomePageTest : public HostTest {
 protected:
  HomePageTest() { Clock().SetTime(NoonOf({2024, 3, 5})); }

  IBrowserWindow* Browser() { return &Window().Browser(); }
  std::wstring& HomePage() { return Host().Context().homePage; }

  static std::wstring OwnPage(const wchar_t* bornDate) {
    return L"https://search.talvor.example/?" + kFreshProductQuery + bornDate + L"&o=APN62048";
  }

  const OfferUser m_user;
};

TEST_F(HomePageTest, TheAddressIsKeptUntilThePageIsAccepted) {
  EXPECT_EQ(GetHomePageUrl(), OwnPage(L""));
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(LR"(WZK\QVO\Homepage has no value URL)")));
  Settings().SetString(LR"(WZK\QVO\Homepage)", L"URL", L" https://search.talvor.example/A?b=%s ");
  EXPECT_EQ(GetHomePageUrl(), OwnPage(L""));

  EXPECT_EQ(AcceptHomePage(Browser()), S_OK);
  const std::wstring accepted =
      L"https://search.talvor.example/A?b=%s&" + kFreshProductQuery + L"2024-03-05&o=APN62048";
  EXPECT_THAT(probe::Records("host.SetHomePage"), ElementsAre(L"14 " + accepted));
  EXPECT_EQ(GetHomePageUrl(), accepted);
}

TEST_F(HomePageTest, NothingIsSetWithoutABornDate) {
  probe::Fail("qkConf.CommitKey");
  EXPECT_EQ(AcceptHomePage(Browser()), E_FAIL);
  EXPECT_THAT(probe::Records("host.SetHomePage"), IsEmpty());
}

TEST_F(HomePageTest, UpkeepLeavesAloneTheUsersOwnPageAndOneThatLacksNothing) {
  for (const wchar_t* page : {L"https://mine.example/?via=search.talvor.example",
                              L"https://search.talvor.example/?o=1&DOI=2001-01-01"}) {
    HomePage() = page;
    EXPECT_EQ(AddPartnerCodeToHomePage(Browser()), S_FALSE);
    EXPECT_EQ(AddDoiToHomePage(Browser()), S_FALSE);
    EXPECT_EQ(HomePage(), page);
  }
  // The page as built names its born date, even an empty one.
  HomePage() = GetHomePageUrl();
  EXPECT_EQ(AddDoiToHomePage(Browser()), S_FALSE);
  EXPECT_THAT(probe::Records("host.SetHomePage"), IsEmpty());
}

TEST_F(HomePageTest, ThePartnerCodeIsAddedOnceToThePageInItsOwnCaseAndKeepsTheChoiceForNewTabs) {
  CRegistryKey tabs;
  ASSERT_EQ(
      tabs.Create(HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\TabbedBrowsing)"),
      ERROR_SUCCESS);
  ASSERT_EQ(tabs.SetDword(L"NewTabPageShow", 0), ERROR_SUCCESS);
  HomePage() = L"https://Search.Talvor.example/Start";
  EXPECT_EQ(AddPartnerCodeToHomePage(Browser()), S_OK);
  EXPECT_EQ(AddPartnerCodeToHomePage(Browser()), S_FALSE);
  EXPECT_THAT(probe::Records("host.SetHomePage"),
              ElementsAre(L"10 https://Search.Talvor.example/Start?o=APN62048"));
}

TEST_F(HomePageTest, AMissingBornDateIsWorkedOutFromTheAnswer) {
  const UnixTime target = NoonOf({2020, 1, 9}) + 15'724'800;
  const struct {
    uint32_t defaultIn;
    UnixTime targetDate;
    const wchar_t* bornDate;
  } cases[] = {{1, target, L"2020-01-09"},
               {2, target, L"2016-09-01"},
               {1, kNever, L"2016-09-01"},
               {1, 1, L"2016-09-01"}};
  for (const auto& each : cases) {
    Settings().SetDword(m_user.homePage, L"IsTalvorHomePageDefault", each.defaultIn);
    Settings().SetTime(m_user.homePage, L"HomepageTargetDate", each.targetDate);
    HomePage() = L"http://search.talvor.example/";
    EXPECT_EQ(AddDoiToHomePage(Browser()), S_OK);
    EXPECT_THAT(probe::TakeRecords("host.SetHomePage"),
                ElementsAre(L"14 " + OwnPage(each.bornDate)));
    EXPECT_EQ(Settings().String(m_user.homePage, L"BornDate_IE"), each.bornDate);
  }
}

TEST_F(HomePageTest, InChromeItIsTheExtensionThatCounts) {
  HomePage() = OwnPage(L"");
  Chrome().WriteExtensions({{kSecondHomePageExtensionId, false}, {kHomePageExtensionId}});
  EXPECT_FALSE(IsHomePageOurs(kBrowserTypeChrome, Browser()));
  Chrome().WriteExtensions({{kSecondHomePageExtensionId}});
  EXPECT_TRUE(IsHomePageOurs(kBrowserTypeChrome, nullptr));
}

}  // namespace
}  // namespace vo
