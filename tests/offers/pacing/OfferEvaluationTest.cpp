#include "browsers/chrome/ExtensionIds.h"
#include "offers/SafeSearchOfferPopupHelper.h"
#include "tests/support/HostTest.h"
#include "tests/support/Offers.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

using std::chrono::days;
using namespace std::chrono_literals;

constexpr OfferFlags kNone = 0;
constexpr OfferFlags kBoth = kOfferDefaultSearch | kOfferHomePage;
constexpr wchar_t kServerHomePage[] = LR"(WZK\QVO\Homepage)";
constexpr wchar_t kServerSearch[] = LR"(WZK\QVO\DefaultSearch)";

class OfferEvaluationTest : public HostTest {
 protected:
  OfferEvaluationTest() { Settings().SetDword(m_user.toolbar, L"AddSearchProvider_IE_11.0", 0); }

  OfferFlags Evaluate(BrowserType browser = kBrowserTypeIE) {
    return CSafeSearchOfferPopupHelper{}.EvaluateOffers(browser, Window().Browser());
  }

  void MakeReminderOverdue() {
    Settings().SetDword(kInstallOptions, L"PendingRecurrences", 1);
    Settings().SetTime(kInstallOptions, L"NextRecurrence", Clock().Time() - 1);
  }

  const OfferUser m_user;
};

TEST_F(OfferEvaluationTest, EachSwitchHoldsBackItsOwnOffers) {
  const struct {
    std::wstring key;
    const wchar_t* name;
    std::optional<uint32_t> value;
    OfferFlags offers;
  } cases[] = {
      {kInstallOptions, L"DisableWebwardSearchbox", 1, kNone},
      {kInstallOptions, L"DisableWebwardSearchbox", std::nullopt, kNone},
      {kInstallOptions, L"ShowSearchOfferPopup2Of2", 0, kNone},
      {kInstallOptions, L"ShowSearchOfferPopup2Of2", std::nullopt, kBoth},
      {kInstallOptions, L"PendingRecurrences", 2, kNone},
      {m_user.toolbar, L"AddSearchProvider_IE_11.0", 1, kNone},
      {m_user.toolbar, L"AddSearchProvider_IE_11.0", std::nullopt, kNone},
      {m_user.toolbar, L"ComplianceScreenIndex_IE", std::nullopt, kNone},
      {m_user.toolbar, L"ShowSearchBox_IE", 0, kNone},
      {m_user.toolbar, L"ShowSearchBox_IE", std::nullopt, kBoth},
      {kServerHomePage, L"Enabled", 2, kOfferDefaultSearch},
      {kServerSearch, L"VirelineDefaultSearchFeatureDisable", 1, kBoth},
  };
  for (const auto& each : cases) {
    const auto store = [&](std::optional<uint32_t> value) {
      value ? Settings().SetDword(each.key, each.name, *value)
            : Settings().DeleteValue(each.key, each.name);
    };
    const std::optional<uint32_t> before = Settings().Dword(each.key, each.name);
    store(each.value);
    EXPECT_EQ(Evaluate(), each.offers) << &each - cases;
    store(before);
  }
}

TEST_F(OfferEvaluationTest, NothingIsOfferedInFirefox) {
  EXPECT_EQ(Evaluate(kBrowserTypeFirefox), kNone);
}

TEST_F(OfferEvaluationTest, FirefoxIsAskedForTheProductsSearchEngineAndOffersNothingAnyway) {
  UseBrowser(kBrowserTypeFirefox);
  for (const bool installed : {true, false}) {
    Host().Context().profile.hasSearchEngine = installed;
    EXPECT_EQ(Evaluate(kBrowserTypeFirefox), kNone);
  }
  EXPECT_THAT(probe::TakeRecords("host.CheckSearchEngine"),
              ElementsAre(L"Talvor Safe Search", L"Talvor Safe Search"));

  Settings().SetDword(kInstallOptions, L"DisableWebwardSearchbox", 1);
  EXPECT_EQ(Evaluate(kBrowserTypeFirefox), kNone);
  EXPECT_THAT(probe::Records("host.CheckSearchEngine"), IsEmpty());

  Settings().SetDword(kInstallOptions, L"DisableWebwardSearchbox", 0);
  Settings().DeleteKey(m_user.toolbar);
  EXPECT_EQ(Evaluate(kBrowserTypeFirefox), kNone);
  EXPECT_THAT(probe::Records("host.CheckSearchEngine"), IsEmpty()) << "a user without a key";
}

// Firefox is offered nothing either way, but a no ends the evaluation before the user's key.
TEST_F(OfferEvaluationTest, AFirefoxHelperThatFailsCountsAsANoWhateverItAnswered) {
  UseBrowser(kBrowserTypeFirefox);
  const auto keysOpened = [&](bool installed) {
    Host().Context().profile.hasSearchEngine = installed;
    const uint32_t before = probe::CallCount("qkConf.OpenKey");
    EXPECT_EQ(Evaluate(kBrowserTypeFirefox), kNone);
    return probe::CallCount("qkConf.OpenKey") - before;
  };
  const uint32_t afterNo = keysOpened(false);
  EXPECT_GT(keysOpened(true), afterNo);
  probe::Fail("host.CheckSearchEngine");
  EXPECT_EQ(keysOpened(true), afterNo);
}

TEST_F(OfferEvaluationTest, NothingIsOfferedInAnUnsupportedCountry) {
  const CUserLocale locale{0x0419, 203};
  EXPECT_EQ(Evaluate(), kNone);
  EXPECT_EQ(Evaluate(kBrowserTypeChrome), kNone);
}

TEST_F(OfferEvaluationTest, WhatTheUserHasIsNotOffered) {
  InstallOwnScope(/*asDefault=*/true);
  EXPECT_EQ(Evaluate(), kOfferHomePage);
  Host().Context().homePage = L"https://search.talvor.example/";
  EXPECT_EQ(Evaluate(), kNone);
}

TEST_F(OfferEvaluationTest, ThePartnersEditionOffersItsSearchUnlessTheServersForbidIt) {
  MakePartnerEdition();
  Settings().SetDword(kInstallOptions, L"ShowSearchOfferPopup2Of2", 0);
  EXPECT_EQ(Evaluate(), kOfferDefaultSearch);
  Settings().SetDword(kServerSearch, L"VirelineDefaultSearchFeatureDisable", 1);
  EXPECT_EQ(Evaluate(), kNone);
}

TEST_F(OfferEvaluationTest, ServerSwitchesThatAreMissingAllowTheOffersAndAreTracedAsMissing) {
  Settings().DeleteKey(kServerHomePage);
  Settings().DeleteValue(kServerSearch, L"VirelineDefaultSearchFeatureDisable");
  const COfferSwitches switches;
  EXPECT_TRUE(switches.IsHomePageOfferEnabled());
  EXPECT_TRUE(switches.IsVirelineDefaultSearchAllowed());
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(LR"(WZK\QVO\Homepage has no value Enabled)")));
  EXPECT_THAT(Traces(),
              testing::Contains(HasSubstr(LR"(WZK\QVO\DefaultSearch has no value Vireline)")));
}

TEST_F(OfferEvaluationTest, AnOfferWhoseAnswerCouldNotBeKeptIsNotMade) {
  Settings().DeleteKey(m_user.search);
  EXPECT_EQ(Evaluate(), kOfferHomePage);
  EXPECT_EQ(COfferRecords{}.RecordDefaultSearchOfferAnswered(kBrowserTypeIE), E_FAIL);
}

TEST_F(OfferEvaluationTest, AnAnsweredOfferReturnsAfterHalfAYearWithANewVersion) {
  ASSERT_EQ(COfferRecords{}.RecordDefaultSearchOfferAnswered(kBrowserTypeIE), S_OK);
  ASSERT_EQ(COfferRecords{}.RecordHomePageOfferAnswered(kBrowserTypeIE), S_OK);
  Settings().SetString(m_user.search, L"LastProductVersion_IE", L"2014");

  Clock().Advance(days{182} - 1s);
  EXPECT_EQ(Evaluate(), kNone);
  Clock().Advance(1s);
  EXPECT_EQ(Evaluate(), kOfferDefaultSearch);
  EXPECT_EQ(Settings().Dword(m_user.search, L"PopupDisplayedPerBrowser"), 0U);
  EXPECT_EQ(Settings().Dword(m_user.homePage, L"PopupDisplayedPerBrowser"), 1U);
}

TEST_F(OfferEvaluationTest, AnOfferAnsweredInChromeComesToInternetExplorerOnlyWithANewVersion) {
  ASSERT_EQ(COfferRecords{}.RecordDefaultSearchOfferAnswered(kBrowserTypeChrome), S_OK);
  ASSERT_EQ(COfferRecords{}.RecordHomePageOfferAnswered(kBrowserTypeChrome), S_OK);
  const std::pair<const wchar_t*, OfferFlags> cases[] = {
      {nullptr, kNone}, {L"2015", kNone}, {L"2014", kBoth}};
  for (const auto& [lastVersion, offers] : cases) {
    for (const std::wstring& key : {m_user.search, m_user.homePage}) {
      lastVersion ? Settings().SetString(key, L"LastProductVersion_IE", lastVersion)
                  : Settings().DeleteValue(key, L"LastProductVersion_IE");
    }
    EXPECT_EQ(Evaluate(), offers) << (lastVersion ? lastVersion : L"missing");
  }
  // The rest period still runs, and so does Chrome's answer.
  for (const std::wstring& key : {m_user.search, m_user.homePage}) {
    EXPECT_EQ(Settings().Dword(key, L"PopupDisplayedPerBrowser"), 2U);
  }
}

TEST_F(OfferEvaluationTest, ProtectedDefaultsAreReportedOnceInPlaceOfTheOffers) {
  standin::ProtectInternetExplorerDefaults();
  EXPECT_EQ(Evaluate(), kNone);
  EXPECT_EQ(Evaluate(), kNone);
  EXPECT_THAT(probe::TakeRecords("ping"), ElementsAre(L"11012 0 (1,1) j=30 h=TSPL"));

  // A stored 0 is never raised, so each window reports it once.
  Settings().SetDword(m_user.search, L"IsIEHardenPinged", 0);
  EXPECT_EQ(Evaluate(), kNone);
  EXPECT_EQ(probe::Records("ping").size(), 1U);
}

TEST_F(OfferEvaluationTest, ChromeIsOfferedTheExtensionsUntilItHasOneOfEachKind) {
  const auto isOffered = [&](std::initializer_list<standin::CChromeUser::Extension> extensions) {
    Chrome().WriteExtensions(extensions);
    return Evaluate(kBrowserTypeChrome) == kOfferChromeExtensions;
  };
  EXPECT_FALSE(
      isOffered({{kSafeSearchExtensionId}, {kHomePageExtensionId}, {kCompanionExtensionId}}));
  EXPECT_FALSE(isOffered(
      {{kSecondSafeSearchExtensionId}, {kSecondHomePageExtensionId}, {kCompanionExtensionId}}));
  EXPECT_TRUE(isOffered(
      {{kSafeSearchExtensionId, false}, {kHomePageExtensionId}, {kCompanionExtensionId}}));
  EXPECT_TRUE(isOffered({{kSafeSearchExtensionId}, {kCompanionExtensionId}}));
  EXPECT_TRUE(isOffered({{kSafeSearchExtensionId}, {kHomePageExtensionId}}));

  MakeReminderOverdue();
  EXPECT_TRUE(isOffered({{kCompanionExtensionId, false}}));
  EXPECT_FALSE(isOffered({{kCompanionExtensionId}}));
}

}  // namespace
}  // namespace vo
