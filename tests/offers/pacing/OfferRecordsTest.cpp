#include "offers/defaults/IESearchUrl.h"
#include "offers/pacing/OfferRecords.h"
#include "tests/support/Offers.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;

class OfferRecordsTest : public ProductTest {
 protected:
  const OfferUser m_user;
  const COfferRecords m_records;
  const UnixTime m_start = Clock().Time();
};

TEST_F(OfferRecordsTest, TimeRunsFromTheAnswerInTheFirstBrowser) {
  for (const BrowserType browser : {kBrowserTypeChrome, kBrowserTypeIE}) {
    EXPECT_EQ(m_records.RecordSearchOfferShown(browser), S_OK);
    EXPECT_EQ(m_records.RecordDefaultSearchOfferAnswered(browser), S_OK);
    EXPECT_EQ(m_records.RecordHomePageOfferAnswered(browser), S_OK);
    Clock().Advance(24h);
  }
  EXPECT_EQ(Settings().Time(m_user.toolbar, L"WaitTimeToShowSafeSearchPopup"), m_start);
  EXPECT_EQ(Settings().Time(m_user.search, L"DefaultSearchOfferTargetDate"), m_start + 15'724'800);
  EXPECT_EQ(Settings().Time(m_user.homePage, L"HomepageTargetDate"), m_start + 15'724'800);
  for (const std::wstring& key : {m_user.toolbar, m_user.search, m_user.homePage}) {
    EXPECT_EQ(Settings().Dword(key, L"PopupDisplayedPerBrowser"), 3U);
  }
}

TEST_F(OfferRecordsTest, AnotherAnswerInTheSameBrowserStartsTheTimeAgain) {
  for (int answer = 0; answer < 2; ++answer) {
    EXPECT_EQ(m_records.RecordSearchOfferShown(kBrowserTypeIE), S_OK);
    EXPECT_EQ(m_records.RecordDefaultSearchOfferAnswered(kBrowserTypeIE), S_OK);
    EXPECT_EQ(m_records.RecordHomePageOfferAnswered(kBrowserTypeIE), S_OK);
    Clock().Advance(24h);
  }
  const UnixTime again = m_start + 86'400;
  EXPECT_EQ(Settings().Time(m_user.toolbar, L"WaitTimeToShowSafeSearchPopup"), again);
  EXPECT_EQ(Settings().Time(m_user.search, L"DefaultSearchOfferTargetDate"), again + 15'724'800);
  EXPECT_EQ(Settings().Time(m_user.homePage, L"HomepageTargetDate"), again + 15'724'800);
}

TEST_F(OfferRecordsTest, NeverStaysNever) {
  Settings().SetTime(m_user.homePage, L"HomepageTargetDate", kNever);
  Settings().SetTime(m_user.toolbar, L"ChromeExtnTargetDate", kNever);
  EXPECT_EQ(m_records.RecordHomePageOfferAnswered(kBrowserTypeIE), S_OK);
  EXPECT_EQ(m_records.RecordChromeExtensionOfferAnswered(), S_OK);
  EXPECT_EQ(Settings().Time(m_user.homePage, L"HomepageTargetDate"), kNever);
  EXPECT_EQ(Settings().Time(m_user.toolbar, L"ChromeExtnTargetDate"), kNever);
}

TEST_F(OfferRecordsTest, NothingIsKeptForFirefox) {
  (void)probe::TakeRecords("commit");
  constexpr BrowserType kFirefox = kBrowserTypeFirefox;
  for (const HRESULT result :
       {m_records.EnableSearchBox(kFirefox), m_records.RecordSearchOfferShown(kFirefox),
        m_records.RecordDefaultSearchOfferAnswered(kFirefox),
        m_records.SavePreviousHomePage(kFirefox, L"https://a.example/"),
        m_records.SetComplianceScreenIndex(kFirefox, ComplianceScreenIndex::kSearchBoxAccepted)}) {
    EXPECT_EQ(result, E_FAIL);
  }
  EXPECT_THAT(probe::Records("commit"), IsEmpty());
}

TEST_F(OfferRecordsTest, AWriteNeverCreatesTheValueThatItBuildsOn) {
  Settings().SetDword(m_user.toolbar, L"ShowSearchBox_IE", 0);
  Settings().DeleteValue(m_user.toolbar, L"EnabledSafeSearchPerBrowser");
  EXPECT_EQ(m_records.EnableSearchBox(kBrowserTypeIE), E_FAIL);
  EXPECT_EQ(Settings().Dword(m_user.toolbar, L"ShowSearchBox_IE"), 1U);
  EXPECT_FALSE(Settings().Dword(m_user.toolbar, L"EnabledSafeSearchPerBrowser"));

  Settings().DeleteValue(m_user.search, L"DefaultSearchOfferTargetDate");
  EXPECT_EQ(m_records.RecordDefaultSearchOfferAnswered(kBrowserTypeIE), E_FAIL);
  EXPECT_FALSE(Settings().Time(m_user.search, L"DefaultSearchOfferTargetDate"));
  EXPECT_EQ(Settings().Dword(m_user.toolbar, L"ComplianceScreenIndex_IE"), 0U);
}

TEST_F(OfferRecordsTest, AChromePopupIsCountedEvenWhenTheRestOfItsRecordIsNot) {
  const auto counter = [&] {
    return Settings().Dword(m_user.toolbar, L"ChromeExtnShowPopupCounter");
  };
  probe::Fail("qkConf.CommitKey", {.skip = 1});
  EXPECT_EQ(m_records.RecordChromeExtensionPopupShown(), E_FAIL);
  probe::ClearFaults();
  EXPECT_EQ(counter(), 1U);

  Settings().DeleteValue(m_user.toolbar, L"ChromeExtnShowPopupMaxCount");
  EXPECT_EQ(m_records.RecordChromeExtensionPopupShown(), E_FAIL);
  EXPECT_EQ(counter(), 2U);
  EXPECT_EQ(Settings().Time(m_user.toolbar, L"ChromeExtnPopupLastShownTime"), 0);
}

TEST_F(OfferRecordsTest, OnlyInternetExplorerWaitsForANewProductVersion) {
  for (const std::wstring& key : {m_user.search, m_user.homePage}) {
    for (const wchar_t* name : {L"LastProductVersion_IE", L"LastProductVersion_Chrome"}) {
      Settings().SetString(key, name, L"2015");
    }
  }
  for (const BrowserDefault offer : {BrowserDefault::kSearchProvider, BrowserDefault::kHomePage}) {
    EXPECT_FALSE(m_records.GetHistory(offer, kBrowserTypeIE).productVersionChanged);
    EXPECT_TRUE(m_records.GetHistory(offer, kBrowserTypeChrome).productVersionChanged);
    EXPECT_FALSE(m_records.GetHistory(offer, kBrowserTypeFirefox).productVersionChanged);
  }
}

TEST_F(OfferRecordsTest, AOnceOnlyMarkThatCannotBeStoredIsTracedWhereItIsWritten) {
  probe::Fail("qkConf.SetDword");
  EXPECT_FALSE(m_records.WasIEHardenPinged());
  EXPECT_EQ(RefreshIESearchUrlOnce(nullptr), S_OK);
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"OfferRecords.cpp(")));
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"IESearchUrl.cpp(")));
}

}  // namespace
}  // namespace vo
