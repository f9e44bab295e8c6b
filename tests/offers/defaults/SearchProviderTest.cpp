#include "offers/defaults/IESearchUrl.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "platform/openservice/OpenServiceManager.h"
#include "tests/support/HostTest.h"
#include "tests/support/Offers.h"

namespace vo {
namespace {

class SafeSearchTest : public HostTest {
 protected:
  IBrowserWindow* Browser() { return &Window().Browser(); }

  const OfferUser m_user;
  const standin::COpenServiceRegistration m_openService;
};

TEST_F(SafeSearchTest, OnlyAProviderThatWasReplacedIsNoted) {
  EXPECT_TRUE(FAILED(SetSafeSearchDefault(Browser())));
  EXPECT_FALSE(Settings().String(m_user.toolbar, L"PrevDSPForIE"));

  InstallOwnScope(/*asDefault=*/false);
  EXPECT_FALSE(IsSafeSearchDefault(Browser()));
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(SetSafeSearchDefault(Browser()), S_OK);
    EXPECT_TRUE(IsSafeSearchDefault(Browser()));
    EXPECT_EQ(Settings().String(m_user.toolbar, L"PrevDSPForIE"), L"Example Search");
  }
}

TEST_F(SafeSearchTest, AnOldAddressIsReplacedOnce) {
  InstallOwnScope(/*asDefault=*/true);
  Settings().SetTime(m_user.search, L"DefaultSearchOfferTargetDate",
                     NoonOf({2020, 1, 9}) + 15'724'800);
  EXPECT_EQ(RefreshIESearchUrlOnce(Browser()), S_OK);
  EXPECT_EQ(RefreshIESearchUrlOnce(Browser()), S_OK);

  const std::wstring url = L"https://search.talvor.example/web?q={searchTerms}&o=provider&" +
                           kFreshProductQuery + L"2020-01-09&source=onebox";
  EXPECT_THAT(
      probe::Records("user-command"),
      ElementsAre(LR"({0:2, 4:1, 5:"Software\Microsoft\Internet Explorer\SearchScopes\)" +
                  std::wstring{kOwnScope} + LR"(", 7:"URL", 15:2, 8:")" + url + LR"(", 6:1})"));
  EXPECT_EQ(Settings().String(m_user.search, L"BornDate_IE"), L"2020-01-09");
}

TEST_F(SafeSearchTest, AProviderThatIsNotTheDefaultKeepsItsAddressForGood) {
  InstallOwnScope(/*asDefault=*/false);
  EXPECT_EQ(RefreshIESearchUrlOnce(Browser()), S_OK);
  EXPECT_EQ(Settings().Dword(m_user.toolbar, L"DSP_Latest_URL_IE"), 1U);

  InstallOwnScope(/*asDefault=*/true);
  Settings().SetDword(m_user.toolbar, L"DSP_Latest_URL_IE", 0);
  EXPECT_EQ(RefreshIESearchUrlOnce(Browser()), S_OK);
  EXPECT_EQ(SearchScopeValue(kOwnScope, L"URL"), L"https://old.example/");
}

TEST_F(SafeSearchTest, TheEndingFollowsTheVersionAndIsNeverTheWholeAddress) {
  Clock().SetTime(NoonOf({2024, 3, 5}));
  std::wstring url;
  EXPECT_EQ(BuildIESearchUrl(L"", 11, url), E_FAIL);
  EXPECT_EQ(url, L"");
  EXPECT_EQ(BuildIESearchUrl(L"a?doi=%7", 8, url), S_OK);
  EXPECT_EQ(url, L"a?doi=2024-03-05&source=searchbox");
  Clock().Advance(std::chrono::days{3});
  EXPECT_EQ(BuildIESearchUrl(L"a?doi=%7", 9, url), S_OK);
  EXPECT_EQ(url, L"a?doi=2024-03-05&source=onebox");
}

TEST_F(SafeSearchTest, ABornDateTooLongForItsPlaceCountsAsNone) {
  Clock().SetTime(NoonOf({2024, 3, 5}));
  const std::wstring longest(49, L'9');
  std::wstring url;
  Settings().SetString(m_user.search, L"BornDate_IE", longest);
  EXPECT_EQ(BuildIESearchUrl(L"doi=%7", 9, url), S_OK);
  EXPECT_EQ(url, L"doi=" + longest + L"&source=onebox");

  Settings().SetString(m_user.search, L"BornDate_IE", longest + L'9');
  EXPECT_EQ(BuildIESearchUrl(L"doi=%7", 9, url), S_OK);
  EXPECT_EQ(url, L"doi=2024-03-05&source=onebox");
  EXPECT_EQ(Settings().String(m_user.search, L"BornDate_IE"), L"2024-03-05");
}

}  // namespace
}  // namespace vo
