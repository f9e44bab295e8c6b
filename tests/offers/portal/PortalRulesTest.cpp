#include <gtest/gtest.h>

#include "offers/portal/IEPingHelper.h"
#include "offers/portal/PortalButtons.h"
#include "offers/portal/PortalRules.h"

namespace vo {
namespace {

using enum PortalPageType;

TEST(PortalAddresses, APageIsKnownBySchemeHostPathAndQueryEachInItsOwnPlace) {
  const struct {
    const wchar_t* url;
    std::optional<PortalPageType> page{};
  } cases[] = {
      {L"https://portal.talvor.example/client", kPortal},
      {L"HTTPS://Portal.Talvor.Example:443/de/Client?browser=ie#top", kPortal},
      {L"https://portal.talvor.example/interstitial?type=homePage&launchpoint=enableall", kFinish},
      {L"https://portal.talvor.example/interstitial?launchPoint=EnableAll&type=defsearch", kFinish},

      {L"http://portal.talvor.example/client"},
      {L"https://portal.talvor.example:8443/client"},
      {L"https://portal.talvor.example.evil.example/client"},
      {L"https://portal.talvor.example@evil.example/client"},
      {L"https://evil.example\\@portal.talvor.example/client"},
      {L"https://evil.example/https://portal.talvor.example/client"},
      {L"https://evil.example/?https://portal.talvor.example/interstitial?type=homepage"
       L"&launchpoint=enableall"},
      {L"https://portal.talvor.example/help?next=/client"},
      {L"https://portal.talvor.example/help?type=homepage&launchpoint=enableall"},
      {L"https://portal.talvor.example/interstitial?type=homepage"},
      {L"https://portal.talvor.example/interstitial?type=homepage#&launchpoint=enableall"},
      {L"https://portal.talvor.example/interstitial?type=other&launchpoint=enableall"},
      {L""},
  };
  for (const auto& [url, page] : cases) EXPECT_EQ(RecognizePortalPage(url), page) << url;
}

TEST(PortalAddresses, TheSearchSiteIsKnownByItsHost) {
  EXPECT_TRUE(IsSearchSiteUrl(L"https://Search.talvor.example/web?q=1"));
  EXPECT_FALSE(IsSearchSiteUrl(L"http://search.talvor.example/"));
  EXPECT_FALSE(IsSearchSiteUrl(L"https://evil.example/?https://search.talvor.example/"));
}

TEST(PortalButtons, AreKnownByTheirWholeIdOnTheirOwnPage) {
  EXPECT_EQ(FindCommand(ButtonsOf(kPortal), L"Home-Page-Install"), kPortalHomePageInstall);
  EXPECT_EQ(FindCommand(ButtonsOf(kPortal), L"home-page-install2"), std::nullopt);
  EXPECT_EQ(FindCommand(ButtonsOf(kPortal), L"ok"), std::nullopt);
  EXPECT_EQ(FindCommand(ButtonsOf(kFinish), L"home-page-install"), std::nullopt);
}

TEST(PortalRules, ThePageIsToldOfEachItem) {
  const struct {
    PortalItems items;
    bool guarded;
    const wchar_t* query;
    const wchar_t* expected;
  } cases[] = {
      {{}, false, L"refreshfrom=homepage", L"(query)"},
      {{},
       true,
       L"launchpoint=enableall",
       L"(query) homePageHardenedRegActivate defSearchHardenedRegActivate showIeEnableAllButton"},
      {{kItemNotSet, kItemOurs},
       true,
       L"refreshFrom=homePage",
       L"(query) homePageInstallFail homePageHardenedRegActivate defSearchInstallSuccess "
       L"showIeEnableAllButton"},
      {{kItemOurs, kItemNotSet},
       true,
       L"refreshfrom=defsearch",
       L" homePageInstallSuccess defSearchInstallFail defSearchHardenedRegActivate "
       L"showIeEnableAllButton"},
      {{kItemProtected, kItemNotSet}, true, L"", L" defSearchHardenedRegActivate"},
      {{kItemProtected, kItemProtected}, true, L"refreshfrom=defsearch", L" defSearchInstallFail"},
      {{kItemProtected, kItemProtected},
       true,
       L"launchpoint=enableall",
       L" homePageInstallFail defSearchInstallFail"},
      {{kItemReturned, kItemDone, kItemOurs}, true, L"", L" keyvaneInstallSuccess"},
      {{kItemOurs, kItemOurs}, true, L"", L" homePageInstallSuccess defSearchInstallSuccess"},
      {{kItemOurs, kItemOurs, kItemOurs},
       false,
       L"",
       L" homePageInstallSuccess defSearchInstallSuccess keyvaneInstallSuccess showProtectedText"},
  };
  for (const auto& [items, guarded, query, expected] : cases) {
    const PortalReturn returned = PortalReturnOf(std::wstring{L"https://a.example/?"} + query);
    const PageUpdate update = PlanPageUpdate({items, returned, guarded});
    std::wstring told = update.fillQueryParams ? L"(query)" : L"";
    for (const wchar_t* script : update.scripts) told.append(L" ").append(script);
    EXPECT_EQ(told, expected);
    EXPECT_EQ(update.sequenceActive, told.ends_with(L"showIeEnableAllButton")) << expected;
  }
}

TEST(PortalRules, TheSequenceChangesOnlyWhatWasAskedFor) {
  using enum SequenceStep;
  const struct {
    PortalItems items;
    SequenceStep asked;
    SequenceStep unasked;
  } cases[] = {
      {{}, kInstallHomePage, kNothing},
      {{kItemReturned}, kShowHomePageSuccess, kShowHomePageSuccess},
      {{kItemOurs}, kInstallSearch, kNothing},
      {{kItemOurs, kItemReturned}, kOpenKeyvane, kOpenKeyvane},
      {{kItemOurs, kItemOurs, kItemOurs}, kUpdatePage, kUpdatePage},
  };
  for (const auto& [items, asked, unasked] : cases) {
    EXPECT_EQ(NextSequenceStep(items, {true, true}), asked);
    EXPECT_EQ(NextSequenceStep(items, {}), unasked);
  }
}

TEST(PortalPings, TheHashOfAUserWrapsAround) {
  EXPECT_EQ(HashUserSid(L"S-1"), 91921U);
  EXPECT_EQ(HashUserSid(L"S-1-5-21-0-0-0-1000"), 964821717475445896U);
}

}  // namespace
}  // namespace vo
