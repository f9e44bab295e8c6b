// What a window does by itself to the browser's home page and search providers.

#include "tests/support/Offers.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;

class DefaultsUpkeep : public ScenarioTest {
 protected:
  DefaultsUpkeep() { Clock().SetTime(NoonOf({2024, 3, 5})); }

  void OpenWindow(BrowserType browser, const wchar_t* homePage) {
    StartHost(browser).Context().homePage = homePage;
    SetWindow(Host().OpenWindow());
  }

  std::optional<std::wstring> BornDate() const {
    return Settings().String(m_user.search, L"BornDate_IE");
  }

  const OfferUser m_user;
};

TEST_F(DefaultsUpkeep, InternetExplorerGetsTheProviderOnceAndKeepsTheUsersDefaults) {
  SetEnvironmentVariableW(L"AppData", LR"(C:\Users\Ann\Roaming)");
  OpenWindow(kBrowserTypeIE, L"https://mine.example/?q=search.talvor.example");
  Window().Visit(L"https://news.example/");
  AdvanceTimers(10s);
  EndHost();

  EXPECT_EQ(SearchScopeValue(kOwnScope, L"DisplayName"), L"Talvor Safe Search");
  EXPECT_EQ(SearchScopeValue(kOwnScope, L"URL"),
            L"https://search.talvor.example/web?q={searchTerms}&o=provider&" + kFreshProductQuery +
                L"2024-03-05&source=onebox");
  EXPECT_EQ(Settings().String(m_user.toolbar, L"IEVersion"), L"11.0");
  EXPECT_EQ(Settings().String(m_user.toolbar, L"AppData"), LR"(C:\Users\Ann\Roaming)");
  EXPECT_EQ(Settings().Dword(m_user.toolbar, L"AddSearchProvider_IE_11.0"), 0U);
  EXPECT_FALSE(IsOwnScopeDefault());
  EXPECT_THAT(probe::Records("host.SetHomePage"), IsEmpty());

  (void)probe::TakeRecords("broker");
  Clock().Advance(48h);
  StartBrowser();
  EndHost();
  EXPECT_THAT(probe::Records("broker"), IsEmpty());
  EXPECT_EQ(BornDate(), L"2024-03-05");
}

TEST_F(DefaultsUpkeep, AProviderThatIsNotWantedIsNotAdded) {
  Settings().SetDword(m_user.toolbar, L"AddSearchProvider", 0);
  StartBrowser();
  EndHost();
  EXPECT_THAT(probe::Records("broker"), IsEmpty());
  EXPECT_EQ(BornDate(), L"2024-03-05");
}

TEST_F(DefaultsUpkeep, ChromeWritesNoValueOfInternetExplorers) {
  StartBrowser(kBrowserTypeChrome);
  EXPECT_EQ(Settings().Dword(m_user.toolbar, L"EnableSearchBox"), 1U);
  EXPECT_TRUE(Settings().String(m_user.toolbar, L"ChromeVersion"));
  EndHost();
  EXPECT_THAT(Settings().ValueNames(m_user.toolbar),
              testing::Each(testing::Not(
                  testing::AnyOf(L"IEVersion", testing::StartsWith(L"AddSearchProvider_IE")))));
  EXPECT_FALSE(BornDate());
}

TEST_F(DefaultsUpkeep, DefaultsFromAnOlderVersionAreBroughtUpToDateAndRecorded) {
  InstallOwnScope(/*asDefault=*/true);
  OpenWindow(kBrowserTypeIE, L"https://search.talvor.example/?Old");
  EXPECT_EQ(Host().Context().homePage, L"https://search.talvor.example/?Old&o=APN62048");
  EXPECT_THAT(SearchScopeValue(kOwnScope, L"URL"), HasSubstr(L"&doi=2016-09-01&"));
  AdvanceTimers(250ms);
  EXPECT_EQ(Host().Context().homePage,
            L"https://search.talvor.example/?" + kFreshProductQuery + L"2016-09-01&o=APN62048");

  Window().Visit(L"https://news.example/");
  Window().Visit(L"https://blog.example/");
  AdvanceTimers(299ms);
  EXPECT_EQ(Settings().Dword(m_user.search, L"IsTalvorSafeSearchDefault"), 0U);
  AdvanceTimers(1ms);
  EXPECT_EQ(Settings().Dword(m_user.search, L"IsTalvorSafeSearchDefault"), 1U);
  EXPECT_EQ(Settings().Dword(m_user.homePage, L"IsTalvorHomePageDefault"), 1U);
}

}  // namespace
}  // namespace vo
