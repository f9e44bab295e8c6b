#include "platform/setup/Product.h"
#include "sdk/UIExtension.h"
#include "tests/scenarios/pages/PageScenario.h"

namespace vo {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr wchar_t kFormProtectionKey[] = L"WZK\\QVO\\SBWZK\\LurewisePIIFormProtection";
constexpr UnixTime kNoonOnMarchFirst2016 = 1'456'833'600;

class BlockPages : public PageScenario {
 protected:
  std::wstring Attribute(std::wstring_view id, std::wstring_view name) {
    return Window().Page().Attribute(id, name).value_or(L"(none)");
  }
};

class BlockPagesIn : public BlockPages, public testing::WithParamInterface<BrowserType> {};

INSTANTIATE_TEST_SUITE_P(EveryBrowser, BlockPagesIn,
                         testing::Values(kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome));

TEST_P(BlockPagesIn, EachThreatGetsItsFilledPageWithBothWaysOut) {
  const struct {
    const char* verdict;
    const wchar_t* page;
  } cases[] = {
      {"suspicious", L"SUSPICIOUSREDIRECT.HTML"},     {"known-bad", L"KNOWNBADREDIRECT.HTML"},
      {"page-bad", L"PAGEBADREDIRECT.HTML"},          {"pii-form", L"PIIFORMSUSPREDIRECT.HTML"},
      {"browser-attack", L"BROWSERBADREDIRECT.HTML"},
  };
  Start(GetParam(), "safe");
  for (const auto& [verdict, page] : cases) {
    SCOPED_TRACE(verdict);
    Rate(VerdictNamed(verdict));
    Window().Visit(kSite);
    ASSERT_EQ(BlockPage(), page);
    EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);
    EXPECT_THAT(Attribute(L"param-text", L"value"), StartsWith(L"&prt=TSPL&"));

    Window().ClickInPage(L"LeaveSite");
    EXPECT_EQ(Window().Url(), Host().Context().homePage);
    EXPECT_THAT(Colour(), testing::AnyOf(L"Green", L"Gray"));

    Window().Visit(kSite);
    Window().ClickInPage(L"ViewAnyway");
    EXPECT_EQ(Window().Url(), kSite);
    EXPECT_THAT(Colour(), testing::AnyOf(L"Red", L"Warn"));
    Window().Visit(kOtherSite);
  }
}

TEST_P(BlockPagesIn, TheFullReportOpensBesideTheBlockPage) {
  Start(GetParam(), "known-bad");
  Window().Visit(kSite);
  if (GetParam() == kBrowserTypeChrome) {
    EXPECT_THAT(Attribute(L"DReport", L"href"),
                StartsWith(L"https://report.talvor.example/site?url="));
    EXPECT_EQ(Attribute(L"DReport", L"target"), L"_blank");
  } else {
    EXPECT_EQ(Attribute(L"DReport", L"href"),
              Format(L"https://www.talvor.example/vo/detailedreport#{}", kSite));
    EXPECT_EQ(Attribute(L"DReport", L"target"), L"(none)");
  }
  Window().ClickInPage(L"DReport");

  EXPECT_THAT(probe::Records("host.NewWindow"),
              ElementsAre(StartsWith(L"https://report.talvor.example/site?url=http")));
  EXPECT_THAT(probe::Records("host.NewWindow"), ElementsAre(HasSubstr(L"site.example")));
  EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  EXPECT_EQ(Colour(), L"Red");

  Window().ClickInPage(L"ViewAnyway");
  EXPECT_EQ(Window().Url(), kSite);
}

TEST_P(BlockPagesIn, ASuspectFormShowsItsReasonsAndASafeLinkToDisputeThem) {
  Settings().SetString(kFormProtectionKey, L"ReportIssueURL", L"https://r.example/?u=");
  Start(GetParam(), "pii-form");
  Window().Visit(L"http://site.example/');alert(1);('");
  EXPECT_EQ(standin::AttributeOf(*Window().Page().FindByTag(L"body"), L"view"),
            L"showsitepoplowsiteagenew");

  const std::wstring link = L"https://r.example/?u=http:%2F%2Fsite.example%2F%27);alert(1);(%27";
  if (GetParam() == kBrowserTypeChrome) {
    EXPECT_EQ(Attribute(L"ReportPIIIssue", L"href"), link);
    EXPECT_EQ(Attribute(L"ReportPIIIssue", L"onclick"), L"(none)");
  } else {
    EXPECT_EQ(Attribute(L"ReportPIIIssue", L"href"), L"javascript:void(0);");
    EXPECT_EQ(Attribute(L"ReportPIIIssue", L"onclick"),
              L"javascript:window.open('" + link + L"','lurewise_issue');return false;");
  }
}

TEST_F(BlockPages, ChromeWithoutItsProxyStillGetsALinkAndNoScript) {
  Settings().SetString(kFormProtectionKey, L"ReportIssueURL", L"https://r.example/?u=");
  Start(kBrowserTypeChrome, "pii-form");
  Host().Profile().hasPageProxy = false;
  Window().Visit(L"http://site.example/'");
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"href"),
            L"https://r.example/?u=http:%2F%2Fsite.example%2F%27");
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"onclick"), L"(none)");
}

TEST_F(BlockPages, OldVersionsOfInternetExplorerGetWhatTheyUnderstand) {
  constexpr wchar_t kUrl[] = L"HTTP://user:secret@site.example/";
  Settings().SetString(kFormProtectionKey, L"ReportIssueURL", L"https://r.example/?u=");
  Start(kBrowserTypeIE, "pii-form");

  Host().Profile().majorVersion = 7;
  Window().Visit(kUrl);
  EXPECT_EQ(Window().Page().Text(L"BadURL"), L"http://site.example/");
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"href"),
            L"https://r.example/?u=http:%2F%2Fsite.example%2F");
  EXPECT_EQ(Attribute(L"ReportPIIIssue", L"onclick"), L"");

  Host().Profile().majorVersion = 6;
  Window().Visit(kUrl);
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kUrl);
}

TEST_F(BlockPages, CarryTheProductsParametersWithTheDateOfTheFirstOne) {
  Clock().SetTime(kNoonOnMarchFirst2016);
  Start(kBrowserTypeFirefox, "known-bad");
  Window().Visit(kSite);
  Clock().Advance(72h);
  Window().Visit(kSite);

  EXPECT_EQ(Attribute(L"param-text", L"value"),
            Format(L"&prt=TSPL&chn=retail&geo=US&ver=22.5.0.10&locale=en_US&tpr=111&guid={}"
                   L"&doi=2016-03-01",
                   standin::kInstalledMachineId));
}

TEST_F(BlockPages, HideWhatTheProductDoesNotOffer) {
  Settings().SetDword(Key(L"InstOps"), L"DisableWebwardSearchbox", 0);
  Start(kBrowserTypeIE, "known-bad");
  Window().Visit(kSite);
  EXPECT_EQ(Attribute(L"divBlockPageSearch", L"class"), L"block-page-search");
  EXPECT_EQ(Attribute(L"divLinkLearnMore", L"style"), L"(none)");

  Settings().DeleteValue(Key(L"InstOps"), L"DisableWebwardSearchbox");
  Features().SetBool(FEATID_ProductInfo, 5, true);
  Window().Visit(kSite);
  EXPECT_EQ(Attribute(L"divBlockPageSearch", L"class"),
            L"block-page-search  block-page-search-hide  ");
  EXPECT_EQ(Attribute(L"divLinkLearnMore", L"style"), L"display:none");
}

TEST_F(BlockPages, ALateVerdictReplacesThePageAndNamesTheCulprit) {
  standin::Verdict verdict = VerdictNamed("page-bad");
  Start(kBrowserTypeChrome, verdict);
  Window().Visit(kSite);
  verdict.late = true;
  verdict.culpritUrl = L"http://ads.example/frame";
  Rate(verdict);
  Window().Visit(kSite);

  EXPECT_THAT(probe::Records("host.NavigateToResource"),
              ElementsAre(L"PAGEBADREDIRECT.HTML from RedirectPages",
                          L"PAGEBADREDIRECT.HTML from RedirectPages [replace]"));
  EXPECT_EQ(Window().Page().Text(L"BadURL"), L"http://ads.example/frame");
}

TEST_F(BlockPages, NeedNoPageInformationService) {
  Start(kBrowserTypeIE, "known-bad");
  Host().Services().Remove<IPageInfoSrvc>();
  Window().Visit(kSite);
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);
}

TEST_P(BlockPagesIn, OneThatCannotBeShownLeavesABlankPageAndNotTheThreat) {
  Start(GetParam(), "safe");
  Window().Visit(kSite);
  probe::Fail("host.NavigateToResource");
  Window().Tab().ChangeVerdict(VerdictNamed("known-bad"));
  RunPending();
  EXPECT_EQ(Window().Url(), L"about:blank");
}

TEST_F(BlockPages, ThatCouldNotBeOpenedIsOpenedWhenTheBlockedPageGoesOnAllTheSame) {
  Start(kBrowserTypeIE, "known-bad");
  probe::Fail("host.NavigateToResource", {.times = 1});
  probe::Fail("host.Navigate", {.times = 1});
  Window().Visit(kSite);
  ASSERT_EQ(BlockPage(), L"");

  EXPECT_TRUE(
      Window().Tab().Raise<INavigateCancelableEvent>({.url = kSite, .flag = false}).cancelled);
  RunPending();
  EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  EXPECT_FALSE(
      Window().Tab().Raise<INavigateCancelableEvent>({.url = kSite, .flag = false}).cancelled);
}

TEST_F(BlockPages, AClientCanSupplyThePageForFraudAlone) {
  struct Client final : standin::CStandIn<IUIExtensionClient> {};
  Start(kBrowserTypeFirefox, "known-bad");
  const auto service = Host().Services().Find<IUIExtensionSrvc>(Window().Id());
  HMODULE module = nullptr;
  UIExtClientId id = 0;
  ASSERT_EQ(service->GetResourceInstance(true, &module), S_OK);
  ASSERT_EQ(service->RegisterClient(module, MakeObject<Client>().Get(), kUIExtClientKind1, &id),
            S_OK);
  ASSERT_EQ(service->SetBlockPageModule(id, kRatingKnownBad, L"partner.dll"), S_OK);

  Window().Visit(kSite);
  Rate(VerdictNamed("browser-attack"));
  Window().Visit(kSite);
  EXPECT_THAT(probe::Records("host.NavigateToResource"),
              ElementsAre(L"KNOWNBADREDIRECT.HTML from partner.dll", EndsWith(L"\\voUICtlr.loc")));
}

TEST_F(BlockPages, TheFirstStepOffOneIsTakenAgainExceptInChrome) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeChrome}) {
    Start(browser, "known-bad");
    Window().Visit(kSite);
    std::ignore = probe::TakeRecords("host.Navigate");
    Window().Visit(kOtherSite);
    EXPECT_EQ(Colour(), L"Green");
    EXPECT_EQ(probe::TakeRecords("host.Navigate").size(), browser == kBrowserTypeIE ? 1U : 0U);
  }
}

TEST_F(BlockPages, AReloadIsCancelledAndThePageFilledAgain) {
  Start(kBrowserTypeIE, "known-bad");
  Window().Visit(kSite);
  Window().Page().SetText(Window().Page().FindById(L"BadURL"), L"");
  Window().Tab().Reload();
  RunPending();
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);
  EXPECT_EQ(Counters(), L"SitesProtected=1");
}

TEST_F(BlockPages, ASiteThatGoesToOneGetsNoDataAndIsStillRated) {
  Start(kBrowserTypeIE, "known-bad");
  Window().Visit(kSite);
  const std::wstring blockPage = Window().Url();
  Host().Web().SetPage(
      L"other.example",
      L"<body><p id='BadURL'></p><input id='param-text'><p id='divBlockPageSearch'></p></body>");
  Window().Visit(kOtherSite);

  Window().Visit(blockPage);
  EXPECT_EQ(Window().Url(), kOtherSite);
  EXPECT_EQ(Window().Page().Text(L"BadURL"), L"");
  EXPECT_EQ(Attribute(L"param-text", L"value"), L"(none)");

  Window().Tab().ChangeVerdict(VerdictNamed("suspicious"));
  RunPending();
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kOtherSite);
}

TEST_F(BlockPages, ASiteCannotShakeOffItsVerdictByGoingToOne) {
  Start(kBrowserTypeIE, "safe");
  Window().Visit(kSite);
  Window().Tab().ChangeVerdict(VerdictNamed("known-bad"));

  constexpr wchar_t kDecoy[] = L"res://voUICtlr.loc/PAGEBADREDIRECT.HTML";
  Window().Tab().Raise<INewNavigationEvent>({.url = kDecoy, .flag = false});
  EXPECT_TRUE(Window().Tab().Raise<IBeforeNavigateEvent>({.url = kDecoy}).cancelled);
  RunPending();
  EXPECT_EQ(BlockPage(), L"KNOWNBADREDIRECT.HTML");
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);
}

TEST_F(BlockPages, ASiteThatFramesOneGetsNoDataAndNoSay) {
  Start(kBrowserTypeIE, "page-bad");
  Window().Visit(kSite);
  const std::wstring blockPage = Window().Url();
  Host().Web().SetPage(L"other.example", L"<body><p id='BadURL'></p></body>");
  Window().Visit(kOtherSite);

  Window().Tab().Raise<INavigateCompleteEvent>({.url = kOtherSite});
  Window().Tab().LoadFrame(blockPage);
  RunPending();
  EXPECT_EQ(Window().Page().Text(L"BadURL"), L"");
  Window().Visit(kViewAnywayLink);
  EXPECT_EQ(Window().Url(), kViewAnywayLink);
}

TEST_F(BlockPages, TheReportLinkWorksInAWindowOfItsOwn) {
  Start(kBrowserTypeIE, "safe");
  Window().Visit(L"https://www.talvor.example/vo/detailedreport#site.example");
  EXPECT_THAT(Window().Url(), StartsWith(L"https://report.talvor.example/site?url=site.example&"));
  EXPECT_THAT(probe::Records("host.NavigateHeaders"), IsEmpty());
}

}  // namespace
}  // namespace vo
