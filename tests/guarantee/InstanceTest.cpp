// The feature as a controller instance of the built DLL runs it.

#include "platform/setup/Product.h"
#include "tests/guarantee/GuaranteeTest.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kShop[] = L"https://shop.example/";

class GuaranteeInInstance : public ScenarioTest {
 protected:
  GuaranteeInInstance() {
    Chrome().WriteExtensions({});
    // The extension offer would come first, and keep ours away.
    Settings().SetDword(L"Dynamic\\QVO\\Settings\\InstOps", L"ShowSearchOfferPopup1Of2", 0);
  }

  bool HasButton() { return Window().Toolbar().HasControl(kControlShoppingGuarantee); }
  std::wstring ButtonRating() { return Toolbar().Attribute(L"voTB_BGX", L"bgxRating").value(); }
};

TEST_F(GuaranteeInInstance, OnlyAnEligibleChromeWithTheExtensionsConsentGetsTheButton) {
  StartBrowser(kBrowserTypeIE);
  EXPECT_FALSE(HasButton());
  probe::SetKnob("host.GuaranteeAvailable", 0);
  StartBrowser(kBrowserTypeChrome);
  EXPECT_FALSE(HasButton());
  probe::SetKnob("host.GuaranteeAvailable", 1);
  Chrome().WriteExtensions({}, "de");
  StartBrowser(kBrowserTypeChrome);
  EXPECT_FALSE(HasButton());
  EXPECT_THAT(probe::Records("host.AutoOffer"), IsEmpty());

  Chrome().WriteExtensions({});
  StartBrowser(kBrowserTypeChrome);
  EXPECT_TRUE(HasButton());
  EXPECT_THAT(probe::Records("host.AutoOffer"), ElementsAre(L"on"));
}

TEST_F(GuaranteeInInstance, TheButtonFollowsTheSitesAndAnUnknownRatingCountsAsNone) {
  StartBrowser(kBrowserTypeChrome);
  for (const auto& [rating, shown] : {std::pair{1U, L"1"}, {3U, L"0"}, {7U, L"7"}}) {
    Host().Web().SetVerdict(L"a.example", {.guarantee = rating});
    Window().Visit(L"https://a.example/");
    EXPECT_EQ(ButtonRating(), shown);
  }
  Window().Tab().Raise<IBeforeNavigateEvent>({.url = L"https://news.example/"});
  RunPending();
  EXPECT_EQ(ButtonRating(), L"0");
}

TEST_F(GuaranteeInInstance, AnUnreadableRatingDoesNotKeepAPageFromBeingBlocked) {
  StartBrowser(kBrowserTypeChrome).Visit(kShop);
  probe::Fail("host.GetGuaranteeRating");
  Window().Visit(L"https://bank-login.example/");
  EXPECT_EQ(probe::LastFailedOperation(), "host.GetGuaranteeRating");
  EXPECT_THAT(Window().Url(), HasSubstr(L"KNOWNBADREDIRECT"));
  EXPECT_EQ(ButtonRating(), L"0");
}

// The block is decided a turn before the toolbar shows it, and the fraud's own navigation may come
// in between.
TEST_F(GuaranteeInInstance, AnUnreadableRatingDoesNotLetAFraudGetAheadOfItsBlockPage) {
  constexpr wchar_t kFraud[] = L"https://bank-login.example/";
  StartBrowser(kBrowserTypeChrome).Visit(kShop);
  ASSERT_TRUE(HasButton());
  probe::Fail("host.GetGuaranteeRating");
  (void)probe::TakeRecords("host.NavigateToResource");
  Window().Tab().GoTo(kFraud);
  while (probe::Records("host.NavigateToResource").empty() && Host().States().RunOne()) {
  }
  ASSERT_THAT(probe::Records("host.NavigateToResource"), testing::SizeIs(1));

  const uint32_t reads = probe::CallCount("host.GetGuaranteeRating");
  EXPECT_TRUE(
      Window().Tab().Raise<INavigateCancelableEvent>({.url = kFraud, .flag = false}).cancelled);
  EXPECT_EQ(probe::CallCount("host.GetGuaranteeRating"), reads + 1);
  RunPending();
  EXPECT_THAT(Window().Url(), HasSubstr(L"KNOWNBADREDIRECT"));
}

TEST_F(GuaranteeInInstance, AnEligibleShopGetsThePageMessageOnceTheFeatureIsOn) {
  StartBrowser(kBrowserTypeChrome).Visit(kShop);
  SignIn(L"id-1", L"zoë@mail.example");
  StoreEnabled(L"id-1", L"zoë@mail.example");
  Window().Visit(L"https://news.example/");
  Window().Visit(L"https://shop.example/?q=\"a\\b\"");
  Window().Tab().Raise<IPageLoadedEvent>(
      {.url = kShop, .flag = false, .page = Window().Tab().Page()});

  // Chrome's id of the window around the tab is not the host's id of the tab.
  const int32_t chromeWindowId = Window().Tab().ChromeWindowId();
  ASSERT_NE(chromeWindowId, static_cast<int32_t>(Window().Id()));
  const std::wstring expected =
      LR"({"bgxData":"zo\u00eb@mail.example","callerId":"enableBGXClientLibrary","caller_thread_id":)" +
      std::to_wstring(GetCurrentThreadId()) + LR"(,"machineId":")" + standin::kInstalledMachineId +
      LR"(","tabId":1,"tab_url":"https://shop.example/?q=\"a\\b\"","windowId":)" +
      std::to_wstring(chromeWindowId) + L"}\n";
  EXPECT_THAT(probe::Records("host.PageMessage"), ElementsAre(expected));
  EXPECT_THAT(probe::Records("host.PageMessageTimeout"), ElementsAre(L"1000"));
}

TEST_F(GuaranteeInInstance, AnUnreadableAccountEndsOnlyThePageMessageOfALoadedPage) {
  StoreEnabled();
  StartBrowser(kBrowserTypeChrome).Visit(kShop);
  const auto callsOnLoad = [&](const char* operation) {
    const auto before = probe::CallCount(operation);
    Window().Tab().Raise<IPageLoadedEvent>(
        {.url = kShop, .flag = true, .page = Window().Tab().Page()});
    return static_cast<uint32_t>(probe::CallCount(operation) - before);
  };
  const uint32_t timers = callsOnLoad("host.SetTimer");
  // The account is the last thing to be read.
  const uint32_t keys = callsOnLoad("qkConf.OpenKey");
  EXPECT_THAT(probe::TakeRecords("host.PageMessage"), testing::SizeIs(3));

  probe::Fail("qkConf.OpenKey", {.skip = keys - 1});
  EXPECT_EQ(callsOnLoad("host.SetTimer"), timers) << "the offer's timer starts all the same";
  EXPECT_THAT(probe::Records("host.PageMessage"), IsEmpty());
}

class GuaranteeInInstanceOnDesktop : public GuaranteeInInstance {
 protected:
  GuaranteeInInstanceOnDesktop() {
    m_screen.GiveTo(StartBrowser(kBrowserTypeChrome));
    SetForegroundWindow(m_screen.Top());
  }

  bool PopsUpAt(const wchar_t* url) {
    Window().Visit(url);
    AdvanceTimers(2999ms);
    EXPECT_FALSE(FindPopupWindow()) << "too early, or left from the page before";
    AdvanceTimers(1ms);
    return FindPopupWindow() != nullptr;
  }

  CBareBrowserWindows m_screen;
};

TEST_F(GuaranteeInInstanceOnDesktop, TheOfferComesAfterThreeSecondsInAShopThatTheUserIsLookingAt) {
  ASSERT_TRUE(PopsUpAt(kShop));
  EXPECT_TRUE(ShowPendingPopup().Shows("BGXRemindMeLater"));
  EXPECT_FALSE(PopsUpAt(L"https://news.example/"));

  Host().Profile().tabActive = false;
  EXPECT_FALSE(PopsUpAt(kShop));
  Host().Profile().tabActive = true;
  probe::SetKnob("host.GuaranteeAvailable", 0);
  EXPECT_FALSE(PopsUpAt(kShop));
  probe::SetKnob("host.GuaranteeAvailable", 1);

  SetExtensionSetUp(false);
  ASSERT_TRUE(PopsUpAt(kShop));
  EXPECT_TRUE(ShowPendingPopup().Shows("SSOfferRemindMe"));
  Window().Tab().Raise<IPopupDismissEvent>();
  EXPECT_FALSE(FindPopupWindow());
}

TEST_F(GuaranteeInInstanceOnDesktop, AShopIsNotifiedEvenWhenItsPageTakesNoMessage) {
  StoreEnabled();
  probe::Fail("host.SendJsonMessage");
  ASSERT_TRUE(PopsUpAt(kShop));
  EXPECT_TRUE(ShowPendingPopup().Shows("EligibleDetected"));
  Host().CloseWindow(Window().Id());
  EXPECT_FALSE(FindPopupWindow());
}

}  // namespace
}  // namespace vo
