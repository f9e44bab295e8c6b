#include "htmlui/WindowQueries.h"
#include "tests/guarantee/GuaranteeTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using GuaranteePagesOnDesktop = GuaranteePagesTest;

constexpr wchar_t kExclusionKey[] = L"Dynamic\\QVO\\Settings\\BGX\\EligibleSitePopupExclusionUrls";

TEST_F(GuaranteePagesOnDesktop, EachAnswerToAnOfferStoresItsValuesPingsAndCloses) {
  const struct {
    BGXPageKind page;
    const char* element;
    const wchar_t* pings;
    Values values;
  } answers[] = {
      {kBGXPageOffer, "ClosePage", L"A=1", {}},
      {kBGXPageOffer, "BGXOfferDontAskMeAgain", L"A=1 B=3", {{L"BGX_FeatureState_Chrome", L"2"}}},
      {kBGXPageOffer,
       "BGXRemindMeLater",
       L"A=1 B=2",
       {{L"BGX_Offer_LastReminderTime_Chrome", L"time 1500086400"},
        {L"BGX_Offer_Remind_Me_Later_clicked_count", L"1"}}},
      {kBGXPageSafeSearchOffer, "ClosePage", L"C=1", {}},
      {kBGXPageSafeSearchOffer,
       "SSOfferDontAsk",
       L"C=1 D=3",
       {{L"BGX_SS_Offer_Status_Chrome", L"2"}}},
      {kBGXPageSafeSearchOffer,
       "SSOfferRemindMe",
       L"C=1 D=2",
       {{L"BGX_SS_Offer_LastReminderTime_Chrome", L"time 1500086400"},
        {L"BGX_Offer_SS_Remind_Me_Later_clicked_count", L"1"}}},
      {kBGXPageSafeSearchOffer, "EnableDSPAndHP", L"C=1 D=1", {}},
  };
  for (const auto& [page, element, pings, values] : answers) {
    SCOPED_TRACE(element);
    Settings().DeleteKey(kValuesKey);
    ASSERT_TRUE(OpenAutomatically(page).Click(element));
    EXPECT_EQ(StoredValues(), values);
    EXPECT_EQ(TakePings(), pings);
    EXPECT_FALSE(FindPopupWindow());
  }
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(testing::AllOf(
                  testing::StartsWith(L"https://portal.talvor.example/enable?browser=chrome"),
                  testing::EndsWith(L"&source=bgx [new window]"))));
}

TEST_F(GuaranteePagesOnDesktop, EachLinkOpensItsAddressInANewWindow) {
  const struct {
    bool extension;
    bool enabled;
    const char* element;
    std::wstring address;
    const wchar_t* pings;
  } links[] = {
      {true, false, "LearnMore", L"guarantee.talvor.example/about", L"A=2"},
      {true, false, "Terms", L"guarantee.talvor.example/terms", L"A=2"},
      {false, false, "LearnMore", L"guarantee.talvor.example/about", L"C=2"},
      {false, false, "License", L"www.talvor.example/licence", L"C=2"},
      {false, true, "Privacy", L"www.talvor.example/privacy", L"C=3 C=2"},
      {true, true, "LearnMore", L"guarantee.talvor.example/about", L""},
      {true, true, "Terms", L"guarantee.talvor.example/terms", L""},
      {true, true, "RegisterPurchase", L"guarantee.talvor.example/register", L""},
      {true, true, "FileClaim", L"guarantee.talvor.example/claim", L""},
  };
  for (const auto& [extension, enabled, element, address, pings] : links) {
    SCOPED_TRACE(element);
    SetExtensionSetUp(extension);
    if (enabled) StoreEnabled();
    const Values before = StoredValues();
    ASSERT_TRUE(OpenByClick().Click(element));
    EXPECT_THAT(probe::TakeRecords("host.Navigate"),
                ElementsAre(L"https://" + address + L" [new window]"));
    EXPECT_EQ(TakePings(), pings);
    EXPECT_EQ(StoredValues(), before);
    EXPECT_FALSE(FindPopupWindow());
  }
}

TEST_F(GuaranteePagesOnDesktop, TheTileAndTheNotificationCloseAndStoreNothing) {
  StoreEnabled();
  const Values enabled = StoredValues();
  const CLiveDocument tile = OpenByClick();
  EXPECT_TRUE(tile.Shows("Anywhere"));
  ASSERT_TRUE(tile.Click("ClosePage"));
  EXPECT_FALSE(FindPopupWindow());
  ASSERT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), S_OK);
  const CLiveDocument notification = ShowPendingPopup();
  EXPECT_TRUE(notification.Shows("EligibleDetected"));
  ASSERT_TRUE(notification.Click("ClosePage"));
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_EQ(StoredValues(), enabled);
  EXPECT_EQ(TakePings(), L"");
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
}

TEST_F(GuaranteePagesOnDesktop, AnActionThatFailsLeavesThePageOpenAndSendsNoPing) {
  const CLiveDocument page = OpenAutomatically(kBGXPageOffer);
  Settings().DeleteValue(kConfigurationKey, L"LearnMoreLink");
  probe::Fail("qkConf.SetDword");
  ASSERT_TRUE(page.Click("LearnMore"));
  ASSERT_TRUE(page.Click("BGXOfferDontAskMeAgain"));
  EXPECT_TRUE(page.IsOpen());
  EXPECT_EQ(TakePings(), L"A=1");
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
}

TEST_F(GuaranteePagesOnDesktop, AnOfferThatIsPutOffComesAgainAfterADayAndFiveTimesAtMost) {
  for (const bool extension : {true, false}) {
    SetExtensionSetUp(extension);
    for (int day = 0; day < 5; ++day) {
      ASSERT_EQ(m_control->EvaluateOffer(true),
                extension ? kBGXOfferPageEligible : kBGXSafeSearchOfferPageEligible);
      ASSERT_TRUE(OpenAutomatically(extension ? kBGXPageOffer : kBGXPageSafeSearchOffer)
                      .Click(extension ? "BGXRemindMeLater" : "SSOfferRemindMe"));
      Clock().Advance(24h - 1s);
      EXPECT_EQ(m_control->EvaluateOffer(true), kBGXShowNothing);
      Clock().Advance(1s);
    }
    EXPECT_EQ(m_control->EvaluateOffer(true), kBGXShowNothing);
  }
}

TEST_F(GuaranteePagesOnDesktop, AClickOpensTheViewForTheSiteWithoutTheReminderLinks) {
  const struct {
    bool extension;
    bool enabled;
    BGXSiteRating site;
    std::string_view view;
  } clicks[] = {
      {true, false, kBGXSiteFull, "ContentEligible"},
      {true, false, kBGXSiteNotEligible, "ContentNotEligible"},
      {false, false, kBGXSiteAnywhere, "ContentEligible"},
      {false, false, kBGXSiteNotEligible, "ContentNotEligible"},
      {true, true, kBGXSiteFull, "Full"},
      {true, true, kBGXSiteAnywhere, "Anywhere"},
      {true, true, kBGXSiteNotEligible, "NotEligible"},
  };
  for (const auto& [extension, enabled, site, view] : clicks) {
    SetExtensionSetUp(extension);
    if (enabled) StoreEnabled();
    Rate(site);
    EXPECT_FALSE(FindPopupWindow()) << "a new rating closes the page";
    const CLiveDocument page = OpenByClick();
    for (const char* element :
         {"ContentEligible", "ContentNotEligible", "Full", "Anywhere", "NotEligible",
          "BGXRemindMeLater", "BGXOfferDontAskMeAgain", "SSOfferRemindMe", "SSOfferDontAsk"}) {
      EXPECT_EQ(page.Shows(element), element == view) << element << " beside " << view;
    }
  }

  Settings().SetDword(kConfigurationKey, L"Enabled", 0);
  ClickButton();
  EXPECT_FALSE(FindPopupWindow()) << "a click with nothing to offer closes the page";
}

TEST_F(GuaranteePagesOnDesktop, AnAutomaticOfferYieldsToOtherWindowsAndOutlastsAClickElsewhere) {
  constexpr POINT kElsewhere{900, 700};
  {
    const CPlainWindow other{L"TalvorShield_Skylink_Window", {.style = WS_POPUP}};
    EXPECT_EQ(m_control->ShowOfferPage(kBGXPageOffer, true, true), E_FAIL);
    EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), E_FAIL);
    EXPECT_FALSE(FindPopupWindow());
    EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEnableSuccess), S_OK);
    EXPECT_TRUE(FindPopupWindow()) << "the feature's own success is told whatever is open";
    m_control->ClosePopup();
  }
  const CLiveDocument automatic = OpenAutomatically(kBGXPageOffer);
  standin::ClickAt(kElsewhere);
  ASSERT_TRUE(automatic.Click("ClosePage"));

  const CLiveDocument asked = OpenByClick();
  standin::ClickAt(kElsewhere);
  EXPECT_TRUE(standin::PumpUntil([&] { return !asked.IsOpen(); }));
  EXPECT_EQ(TakePings(), L"E=1 A=1 A=2");
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), S_OK);
  EXPECT_TRUE(FindPopupWindow()) << "the site did not count as notified";
}

TEST_F(GuaranteePagesOnDesktop, AClickThatAnAutomaticOfferKeepsFromItsPageClosesTheOffer) {
  constexpr POINT kElsewhere{900, 700};
  const CLiveDocument automatic = OpenAutomatically(kBGXPageOffer);
  ClickButton();
  EXPECT_TRUE(standin::PumpUntil([&] { return !automatic.IsOpen(); }));
  EXPECT_FALSE(FindPopupWindow());

  const CLiveDocument asked = OpenByClick();
  standin::ClickAt(kElsewhere);
  EXPECT_TRUE(standin::PumpUntil([&] { return !asked.IsOpen(); })) << "nothing holds it";
  EXPECT_EQ(TakePings(), L"A=1 A=2");
}

TEST_F(GuaranteePagesOnDesktop, AnOfferPageThatNeverOpenedIsNotCountedByTheNextNotification) {
  probe::Fail("service.CreatePopupWindow", {.times = 1});
  EXPECT_HRESULT_FAILED(m_control->ShowOfferPage(kBGXPageOffer, true, /*automatic=*/false));
  EXPECT_FALSE(FindPopupWindow());
  ASSERT_EQ(m_control->ShowNotification(kBGXNotifyEnableSuccess), S_OK);
  EXPECT_TRUE(ShowsEnableSuccess());
  EXPECT_EQ(TakePings(), L"E=1");
}

TEST_F(GuaranteePagesOnDesktop,
       AnAutomaticOfferLeftByALinkStillHoldsTheNextPageUntilTheSiteChanges) {
  constexpr POINT kElsewhere{900, 700};
  ASSERT_TRUE(OpenAutomatically(kBGXPageOffer).Click("LearnMore"));
  EXPECT_FALSE(FindPopupWindow());

  const CLiveDocument held = OpenByClick();
  standin::ClickAt(kElsewhere);
  ASSERT_TRUE(held.Click("Terms"));

  Rate(kBGXSiteAnywhere);
  const CLiveDocument asked = OpenByClick();
  standin::ClickAt(kElsewhere);
  EXPECT_TRUE(standin::PumpUntil([&] { return !asked.IsOpen(); }));
  EXPECT_EQ(TakePings(), L"A=1 A=1 A=2");
}

TEST_F(GuaranteePagesOnDesktop, WhatTheHostHadNoServiceForIsNeitherShownNorCounted) {
  Host().Services().Remove<IUIExtensionSrvc>(Window().Id());
  EXPECT_EQ(m_control->ShowOfferPage(kBGXPageOffer, true, /*automatic=*/true), E_FAIL);
  EXPECT_HRESULT_FAILED(m_control->ShowNotification(kBGXNotifyEnableSuccess));
  EXPECT_HRESULT_FAILED(m_control->ShowNotification(kBGXNotifyEligibleSite));

  Host().Services().Add<IUIExtensionSrvc>(Service(), Window().Id());
  ASSERT_TRUE(OpenByClick().Click("ClosePage"));
  EXPECT_EQ(TakePings(), L"A=2");
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), S_OK);
  EXPECT_TRUE(FindPopupWindow());
}

TEST_F(GuaranteePagesOnDesktop, ATileThatCouldNotBeReplacedStillShowsTheCurrentRating) {
  const BGXWindow window{Window().Id(), UIHost(), &Window().Toolbar(), Browser()};
  ComPtr<CBGXStateMgr> stateMgr;
  ASSERT_EQ(CBGXStateMgr::CreateInstance(stateMgr, window), S_OK);
  const auto popup = MakeObject<CBGXPopupWindow>(window, stateMgr);
  ASSERT_EQ(popup->ShowTilePopup(), S_OK);
  const CLiveDocument tile = ShowPendingPopup();
  EXPECT_TRUE(tile.Shows("NotEligible"));

  ASSERT_EQ(stateMgr->PostSiteRating(kBGXSiteFull, false), S_OK);
  RunPending();
  Host().Services().Remove<IUIExtensionSrvc>(Window().Id());
  EXPECT_EQ(popup->ShowTilePopup(), E_FAIL);
  EXPECT_TRUE(tile.Shows("Full"));
  EXPECT_FALSE(tile.Shows("NotEligible"));

  popup->Uninitialize();
  stateMgr->Unsubscribe();
  Host().Services().Add<IUIExtensionSrvc>(Service(), Window().Id());
}

TEST_F(GuaranteePagesOnDesktop, NoNotificationShowsWhileTheProductConfigurationIsOutOfReach) {
  probe::Fail("qkConf.CreateConfiguration");
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEnableSuccess), E_FAIL);
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), E_FAIL);
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_EQ(TakePings(), L"");

  probe::ClearFaults();
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), S_OK);
  EXPECT_TRUE(FindPopupWindow()) << "the shop did not count as notified";
}

TEST_F(GuaranteePagesOnDesktop, AShopIsNotifiedOnceInAWindowAndNeverOnceExcluded) {
  const auto notifies = [&](const wchar_t* url) {
    m_control->ClosePopup();
    Window().Visit(url);
    EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), S_OK);
    return FindPopupWindow() != nullptr;
  };
  ASSERT_TRUE(notifies(L"https://www.shop.example/"));
  const CLiveDocument notification = ShowPendingPopup();
  EXPECT_TRUE(notification.Shows("EligibleDetected"));
  const RECT place = WindowRectOf(notification.TopWindow()).value();
  EXPECT_EQ(CenterOf(place).x, CenterOf(CBareBrowserWindows::kPageRect).x);
  EXPECT_EQ(place.top, 285);
  EXPECT_TRUE(ExpireAutoClose());
  EXPECT_FALSE(notifies(L"https://pay.shop.example/"));
  EXPECT_TRUE(notifies(L"https://other.example/"));

  Restart();
  ASSERT_TRUE(notifies(L"https://www.shop.example/"));
  ASSERT_TRUE(ShowPendingPopup().Click("DontRemindMe"));
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_THAT(Settings().ValueNames(kExclusionKey), ElementsAre(L"shop.example"));
  Restart();
  EXPECT_FALSE(notifies(L"https://shop.example/"));
  Settings().SetString(kExclusionKey, L"Other.example", L"");
  EXPECT_TRUE(notifies(L"https://other.example/")) << "letter case counts";

  probe::Fail("host.GetLocationUrl");
  ASSERT_TRUE(ShowPendingPopup().Click("DontRemindMe"));
  EXPECT_TRUE(FindPopupWindow()) << "a tab without an address excludes nothing";
  probe::ClearFaults();
  EXPECT_THAT(Settings().ValueNames(kExclusionKey), ElementsAre(L"Other.example", L"shop.example"));
  EXPECT_EQ(TakePings(), L"");
}

TEST_F(GuaranteePagesOnDesktop, ANotificationLastsAsLongAsTheConfigurationSays) {
  Settings().SetDword(kConfigurationKey, L"BGXSuccessTimeout", 0);
  Settings().SetString(kConfigurationKey, L"BGXEligibleTimeout", L"unreadable");
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEnableSuccess), E_FAIL);
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), E_FAIL);
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_EQ(TakePings(), L"E=1");
  Settings().DeleteValue(kConfigurationKey, L"BGXEligibleTimeout");
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEligibleSite), S_OK);
  EXPECT_FALSE(FindPopupWindow()) << "the shop counts as notified in this window";

  Settings().SetDword(kConfigurationKey, L"BGXSuccessTimeout", 20);
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEnableSuccess), S_OK);
  EXPECT_TRUE(standin::PumpUntil([] { return !FindPopupWindow(); }, 2s));
  EXPECT_EQ(TakePings(), L"E=1");

  Settings().DeleteKey(kConfigurationKey);
  EXPECT_EQ(m_control->ShowNotification(kBGXNotifyEnableSuccess), S_OK);
  EXPECT_TRUE(ShowsEnableSuccess());
  EXPECT_EQ(TakePings(), L"");
}

TEST_F(GuaranteePagesOnDesktop, ANotificationOfAnotherKindOrOneThatDoesNotLoadShowsNothing) {
  EXPECT_EQ(m_control->ShowNotification(static_cast<BGXNotificationKind>(2)), E_FAIL);
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_EQ(TakePings(), L"");

  probe::Fail("ORVHTML.LoadDocument");
  EXPECT_HRESULT_FAILED(m_control->ShowNotification(kBGXNotifyEligibleSite));
  EXPECT_FALSE(FindPopupWindow());
}

}  // namespace
}  // namespace vo
