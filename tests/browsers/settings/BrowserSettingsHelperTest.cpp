#include "browsers/settings/BrowserSettingsHelper.h"
#include "platform/setup/UserSettings.h"
#include "support/Format.h"
#include "tests/browsers/UserTest.h"
#include "tests/support/AllocationFault.h"

namespace vo {
namespace {

using testing::UnorderedElementsAre;

class BrowserSettingsHelperTest : public UserTest {
 protected:
  BrowserSettingsHelperTest() { Clock().SetTime(LocalMidnight({2021, 3, 5})); }

  static uint32_t Commits() { return probe::CallCount("qkConf.CommitKey"); }

  // A number stands bare, a text in quotes, a time after "@".
  static std::vector<std::wstring> Values(const std::wstring& path) {
    std::vector<std::wstring> values;
    for (const std::wstring& name : Settings().ValueNames(path)) {
      if (const auto v = Settings().Dword(path, name)) values.push_back(Format(L"{}={}", name, *v));
      if (const auto v = Settings().String(path, name))
        values.push_back(Format(L"{}='{}'", name, *v));
      if (const auto v = Settings().Time(path, name)) values.push_back(Format(L"{}=@{}", name, *v));
    }
    return values;
  }

  void ExpectDefaults() const {
    EXPECT_THAT(
        Values(m_userKey),
        UnorderedElementsAre(L"ShowSearchBox_IE=1", L"ShowSearchBox_Chrome=1",
                             L"EnabledSafeSearchPerBrowser=0", L"PopupDisplayedPerBrowser=0",
                             L"ComplianceScreenIndex_IE=0", L"ComplianceScreenIndex_Chrome=0",
                             L"WaitTimeToShowSafeSearchPopup=@0", L"ChromeExtnTargetDate=@0",
                             L"ChromeExtnShowPopupMaxCount=5", L"ChromeExtnShowPopupCounter=0",
                             L"ChromeExtnPopupLastShownTime=@0"));
    EXPECT_THAT(
        Values(m_searchKey),
        UnorderedElementsAre(L"DefaultSearchOfferTargetDate=@0", L"LastProductVersion_IE='0'",
                             L"LastProductVersion_Chrome='0'", L"PopupDisplayedPerBrowser=0",
                             L"IsTalvorSafeSearchDefault=0"));
    EXPECT_THAT(Values(m_homeKey),
                UnorderedElementsAre(L"LastProductVersion_IE='0'", L"LastProductVersion_Chrome='0'",
                                     L"HomePageDefaultURL='https://search.talvor.example/'",
                                     L"PopupDisplayedPerBrowser=0", L"IsTalvorHomePageDefault=0",
                                     L"HomepageTargetDate=@0", L"HomePageSetDateForIE=@0",
                                     L"HomePageSetDateForChrome=@0"));
  }

  const std::wstring m_searchKey = m_userKey + LR"(\DefaultSearch)";
  const std::wstring m_homeKey = m_userKey + LR"(\Homepage)";
  CBrowserSettingsHelper m_helper;
};

TEST_F(BrowserSettingsHelperTest, ASearchBoxBornDateStaysUnlessOverwritten) {
  EXPECT_EQ(m_helper.SetSearchBoxBornDateToday(kBrowserTypeIE, true), E_FAIL);
  Settings().CreateKey(m_userKey);
  EXPECT_EQ(m_helper.SetSearchBoxBornDateToday(kBrowserTypeIE, false), S_OK);
  EXPECT_EQ(m_helper.SetSearchBoxBornDate(kBrowserTypeIE, L"2020-01-31", false), S_OK);
  EXPECT_EQ(Settings().String(m_userKey, L"SearchBoxBornDate_IE"), L"2021-03-05");

  std::wstring date;
  EXPECT_EQ(m_helper.SetSearchBoxBornDate(kBrowserTypeIE, L"2020-01-31", true), S_OK);
  EXPECT_EQ(m_helper.GetSearchBoxBornDate(kBrowserTypeIE, date), S_OK);
  EXPECT_EQ(m_helper.GetSearchBoxBornDate(kBrowserTypeChrome, date), kErrorNotFound);
  EXPECT_EQ(date, L"2020-01-31");

  EXPECT_EQ(m_helper.SetSearchBoxBornDate(kBrowserTypeIE, nullptr, true), S_OK);
  EXPECT_EQ(m_helper.GetSearchBoxBornDate(kBrowserTypeIE, date), kErrorNotFound);
  EXPECT_EQ(m_helper.GetSearchBoxBornDate(kBrowserTypeFirefox, date), E_INVALIDARG);
  EXPECT_EQ(m_helper.SetSearchBoxBornDateToday(kBrowserTypeFirefox, true), E_INVALIDARG);

  probe::Fail("qkConf.CommitKey");
  EXPECT_EQ(m_helper.SetSearchBoxBornDateToday(kBrowserTypeChrome, true), E_FAIL);
}

TEST_F(BrowserSettingsHelperTest, TheBlockPageIsBornOnTheFirstDayThatCanBeStored) {
  Settings().CreateKey(m_userKey);
  std::wstring date;
  probe::Fail("qkConf.CommitKey", {.times = 1});
  EXPECT_EQ(m_helper.GetOrCreateBlockPageBornDate(date), E_FAIL);
  EXPECT_EQ(date, L"");

  for (int day = 0; day < 2; ++day) {
    Clock().Advance(std::chrono::days{1});
    EXPECT_EQ(m_helper.GetOrCreateBlockPageBornDate(date), S_OK);
    EXPECT_EQ(std::exchange(date, L""), L"2021-03-06");
  }
  EXPECT_EQ(Settings().String(m_userKey, L"BlockPageBornDate"), L"2021-03-06");
}

TEST_F(BrowserSettingsHelperTest, CreatesTheDefaultsOnce) {
  ASSERT_EQ(m_helper.Initialize(), S_OK);
  EXPECT_EQ(Commits(), 3U);
  ExpectDefaults();

  Settings().SetDword(m_userKey, L"ShowSearchBox_IE", 0);
  ASSERT_EQ(CBrowserSettingsHelper{}.Initialize(), S_OK);
  EXPECT_EQ(Commits(), 3U);
  EXPECT_EQ(Settings().Dword(m_userKey, L"ShowSearchBox_IE"), 0U);
}

TEST_F(BrowserSettingsHelperTest, TheInstallerSeedsTheSameDefaults) {
  standin::SeedUserSettings();
  ExpectDefaults();

  Settings().SetDword(m_userKey, L"ShowSearchBox_IE", 0);
  standin::SeedUserSettings();
  EXPECT_EQ(Settings().Dword(m_userKey, L"ShowSearchBox_IE"), 0U);
}

TEST_F(BrowserSettingsHelperTest, TheServersMayNameTheDefaultHomePage) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L" https://home.example/ ", L"https://home.example/"},
      {L"  ", L"https://search.talvor.example/"}};
  for (const auto& [named, stored] : cases) {
    Settings().DeleteKey(m_homeKey);
    Settings().SetString(LR"(WZK\QVO\Homepage)", L"URL", named);
    ASSERT_EQ(CBrowserSettingsHelper{}.Initialize(), S_OK);
    EXPECT_EQ(Settings().String(m_homeKey, L"HomePageDefaultURL"), stored);
  }
}

TEST_F(BrowserSettingsHelperTest, TheOldSwitchGoesToTheBrowsersThatHaveNoneYet) {
  Settings().SetDword(m_userKey, L"ShowSearchBox", 1);
  Settings().SetDword(m_userKey, L"ShowSearchBox_IE", 0);
  Settings().SetDword(m_userKey, L"PopupDisplayedPerBrowser", 1);
  ASSERT_EQ(m_helper.EnsureToolbarDefaults(), S_OK);
  EXPECT_THAT(Values(m_userKey),
              testing::IsSupersetOf(
                  {L"ShowSearchBox=1", L"ShowSearchBox_IE=0", L"ComplianceScreenIndex_IE=0",
                   L"ShowSearchBox_Chrome=1", L"ComplianceScreenIndex_Chrome=1",
                   L"EnabledSafeSearchPerBrowser=3", L"PopupDisplayedPerBrowser=0"}));

  const UnixTime migrated = Clock().Time();
  Clock().Advance(std::chrono::days{1});
  ASSERT_EQ(m_helper.EnsureToolbarDefaults(), S_OK);
  EXPECT_EQ(Settings().Time(m_userKey, L"WaitTimeToShowSafeSearchPopup"), migrated);
}

TEST_F(BrowserSettingsHelperTest, AToolbarThatChromeShowedBeforeIsBackdated) {
  InstallToolbarExtension(true);
  for (const auto& [hadSwitch, visible] : {std::pair{true, 1U}, {false, 0U}, {false, 1U}}) {
    Settings().DeleteKey(m_userKey);
    Settings().SetDword(m_userKey, L"ChromeToolbarVisible", visible);
    if (hadSwitch) Settings().SetDword(m_userKey, L"ShowSearchBox_Chrome", 1);
    ASSERT_EQ(m_helper.EnsureToolbarDefaults(), S_OK);
    EXPECT_EQ(Settings().String(m_userKey, L"SearchBoxBornDate_Chrome").value_or(L""),
              !hadSwitch && visible ? L"2016-09-01" : L"");
  }
}

TEST_F(BrowserSettingsHelperTest, AnAnsweredSearchOfferIsCarriedOverToItsBrowsers) {
  Settings().SetDword(m_userKey, L"PopupDisplayedPerBrowser", 2);
  for (const UnixTime target : {kNever, UnixTime{0}}) {
    Settings().DeleteKey(m_searchKey);
    Settings().SetTime(m_searchKey, L"DefaultSearchOfferTargetDate", target);
    Settings().SetString(m_searchKey, L"LastProductVersion", L" 21 ");
    ASSERT_EQ(m_helper.EnsureDefaultSearchDefaults(), S_OK);
    EXPECT_EQ(Settings().String(m_searchKey, L"LastProductVersion_IE"), L"0");
    EXPECT_EQ(Settings().String(m_searchKey, L"LastProductVersion_Chrome"), target ? L"21" : L"0");
    EXPECT_EQ(Settings().Dword(m_searchKey, L"PopupDisplayedPerBrowser"), target ? 2U : 0U);
  }

  // A record that is missing is traced, and leaves every browser without an answered offer.
  Settings().DeleteValue(m_userKey, L"PopupDisplayedPerBrowser");
  Settings().DeleteKey(m_searchKey);
  Settings().SetTime(m_searchKey, L"DefaultSearchOfferTargetDate", kNever);
  ASSERT_EQ(m_helper.EnsureDefaultSearchDefaults(), S_OK);
  EXPECT_EQ(Settings().Dword(m_searchKey, L"PopupDisplayedPerBrowser"), 0U);
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"Setting PopupDisplayedPerBrowser of ")));
}

TEST_F(BrowserSettingsHelperTest, OnlyTheToolbarKeyPassesOverAValueOfAnotherType) {
  Settings().SetString(m_userKey, L"PopupDisplayedPerBrowser", L"odd");
  Settings().SetString(m_searchKey, L"PopupDisplayedPerBrowser", L"odd");
  EXPECT_EQ(m_helper.Initialize(), E_FAIL);
  EXPECT_EQ(Values(m_userKey).size(), 11U);
  EXPECT_EQ(Settings().String(m_userKey, L"PopupDisplayedPerBrowser"), L"odd");
  EXPECT_THAT(Values(m_searchKey), ElementsAre(L"PopupDisplayedPerBrowser='odd'"));
  EXPECT_FALSE(Settings().HasKey(m_homeKey));
}

TEST_F(BrowserSettingsHelperTest, AStoreThatFailsIsReported) {
  const std::pair<const char*, HRESULT> cases[] = {{"qkConf.CreateManager", E_POINTER},
                                                   {"qkConf.CreateKey", E_FAIL},
                                                   {"qkConf.SetBinary", E_FAIL},
                                                   {"qkConf.CommitKey", E_FAIL}};
  for (const auto& [operation, result] : cases) {
    probe::Fail(operation);
    EXPECT_EQ(CBrowserSettingsHelper{}.Initialize(), result) << operation;
    probe::ClearFaults();
    EXPECT_THAT(Values(m_userKey), IsEmpty()) << operation;
  }
}

// Whichever allocation fails, nothing is written: without the store the answer is E_POINTER.
TEST_F(BrowserSettingsHelperTest, RunningOutOfMemoryIsNoSuccess) {
  constexpr wchar_t kVersion[] = L"too long to need no memory";
  for (uint32_t skip = 0;; ++skip) {
    SCOPED_TRACE(skip);
    Settings().DeleteKey(m_searchKey);
    Settings().SetString(m_searchKey, L"LastProductVersion", kVersion);
    std::optional<CAllocationFault> fault{skip};
    const HRESULT result = m_helper.EnsureDefaultSearchDefaults();
    const bool struck = fault->HasStruck();
    fault.reset();
    if (!struck) {
      EXPECT_EQ(result, S_OK);
      EXPECT_GT(skip, 0U);
      break;
    }
    EXPECT_THAT(result, testing::AnyOf(E_OUTOFMEMORY, E_POINTER));
    EXPECT_THAT(Values(m_searchKey), ElementsAre(Format(L"LastProductVersion='{}'", kVersion)));
  }
}

}  // namespace
}  // namespace vo
