#include "offers/popup/SearchBoxPopupWindow.h"
#include "platform/openservice/OpenServiceManager.h"
#include "support/Format.h"
#include "tests/support/Offers.h"
#include "tests/support/PopupTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using standin::CLiveDocument;

constexpr OfferFlags kBoth = kOfferDefaultSearch | kOfferHomePage;
constexpr wchar_t kUsersPage[] = L"https://mine.example/";

class OfferPopupOnDesktop : public PopupTest {
 protected:
  explicit OfferPopupOnDesktop(const OwnResources& resources = {})
      : PopupTest{kBrowserTypeIE, resources} {
    Clock().SetTime(m_now);
    InstallOwnScope(/*asDefault=*/false);
    Host().Context().homePage = kUsersPage;
  }
  ~OfferPopupOnDesktop() override { EndOffer(); }

  CLiveDocument Open(OfferFlags offers, const RECT& anchor = kAnchor) {
    EndOffer();
    m_popup = MakeObject<CSearchBoxPopupWindow>(Window().Id(), UIHost());
    m_popup->SetInstanceCallback(MakeObject<CObject<IUIExtensionClient>>().Get());
    EXPECT_EQ(m_popup->Show(GetLocalizedResourceModule(), Service(), Browser(), anchor, offers,
                            /*inflateAnchor=*/false),
              S_OK);
    EXPECT_EQ(m_popup->LoadDocument(), S_OK);
    return ShowPendingPopup();
  }

  void EndOffer() {
    if (const auto popup = std::move(m_popup)) popup->Uninitialize();
  }

  // To play its window, for the events that a real one never sends in that order.
  [[nodiscard]] CSearchBoxPopupWindow& Popup() const { return *m_popup; }

  // The pairs of each ping since the last call, without the edition that ends them all.
  static std::vector<std::wstring> TakePings() {
    constexpr std::wstring_view kHead = L"11012 0 (1,1) ";
    constexpr std::wstring_view kTail = L" h=TSPL";
    std::vector<std::wstring> pings = probe::TakeRecords("ping");
    for (std::wstring& ping : pings) {
      if (!ping.starts_with(kHead) || !ping.ends_with(kTail)) continue;
      ping = ping.substr(kHead.size(), ping.size() - kHead.size() - kTail.size());
    }
    return pings;
  }

  void ExpectAnswered(const std::wstring& key, const wchar_t* targetDate) const {
    EXPECT_EQ(Settings().Time(key, targetDate), m_now + 15'724'800);
    EXPECT_EQ(Settings().Dword(key, L"PopupDisplayedPerBrowser"), 1U);
    EXPECT_EQ(Settings().String(key, L"LastProductVersion_IE"), L"2015");
    EXPECT_EQ(Settings().Dword(m_user.toolbar, L"ComplianceScreenIndex_IE"), 2U);
  }

  void ExpectBrowserUnchanged() {
    AdvanceTimers(1s);
    EXPECT_FALSE(IsOwnScopeDefault());
    EXPECT_EQ(Host().Context().homePage, kUsersPage);
  }

  const UnixTime m_now = NoonOf({2024, 3, 5});
  const OfferUser m_user;
  const standin::COpenServiceRegistration m_openService;

 private:
  ComPtr<CSearchBoxPopupWindow> m_popup;
};

TEST_F(OfferPopupOnDesktop, ThreeTimesYesChangesEachSettingAtItsOwnMoment) {
  Settings().SetDword(m_user.toolbar, L"ShowSearchBox_IE", 0);
  const CLiveDocument offer = Open(kOfferSearchBox | kBoth);
  EXPECT_EQ(offer.Text("pageNumber"), L"Step 1 of 3");
  ASSERT_TRUE(offer.Click("YestoOffer_SS"));
  EXPECT_THAT(TakePings(), ElementsAre(L"j=3", L"j=3 q=1", L"j=3 q=1 r=Example Search k=IE"));
  for (const wchar_t* name : {L"ShowSearchBox_IE", L"EnabledSafeSearchPerBrowser",
                              L"PopupDisplayedPerBrowser", L"ComplianceScreenIndex_IE"}) {
    EXPECT_EQ(Settings().Dword(m_user.toolbar, name), 1U) << name;
  }
  EXPECT_EQ(Settings().Time(m_user.toolbar, L"WaitTimeToShowSafeSearchPopup"), m_now);

  ASSERT_TRUE(offer.Click("YestoOffer_DS"));
  ExpectBrowserUnchanged();

  ASSERT_TRUE(offer.Click("YestoOffer_HS"));
  EXPECT_FALSE(offer.IsOpen());
  const std::wstring page =
      L"https://search.talvor.example/?" + kFreshProductQuery + L"2024-03-05&o=APN62048";
  EXPECT_THAT(probe::Records("host.SetHomePage"), ElementsAre(L"14 " + page));
  EXPECT_EQ(Settings().String(m_user.homePage, L"PreviousHomePage_IE"), kUsersPage);
  ExpectAnswered(m_user.homePage, L"HomepageTargetDate");

  AdvanceTimers(299ms);
  EXPECT_FALSE(IsOwnScopeDefault());
  AdvanceTimers(1ms);
  EXPECT_TRUE(IsOwnScopeDefault());
  ExpectAnswered(m_user.search, L"DefaultSearchOfferTargetDate");
  EXPECT_THAT(probe::Records("host.Navigate"), ElementsAre(page + L" [new window]"));
  EXPECT_THAT(TakePings(),
              ElementsAre(L"q=1 r=Example Search k=IE j=5", L"q=1 r=Example Search k=IE j=4"));
}

TEST_F(OfferPopupOnDesktop, EveryRefusalIsReportedAndChangesNothingInTheBrowser) {
  const std::wstring provider = L"r=Example Search k=IE";
  const struct {
    OfferFlags offers;
    std::vector<const char*> clicks;
    std::vector<std::wstring> pings;
  } cases[] = {
      {kOfferSearchBox | kBoth, {"NoThanks_SS"}, {L"j=1", L"j=1 " + provider}},
      {kOfferDefaultSearch, {"NoThanks_DS"}, {L"j=2", L"j=2 " + provider, provider + L" j=11"}},
      {kOfferHomePage, {"NoThanks_HS"}, {L"j=8"}},
      {kBoth, {"NoThanks_DS", "NoThanks_HS"}, {L"j=2", L"j=2 " + provider, provider + L" j=6"}},
      {kBoth, {"skipAll_DS"}, {L"j=2", L"j=2 " + provider, provider + L" j=9"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Settings().DeleteKey(m_user.toolbar);
    standin::SeedUserSettings();
    const CLiveDocument offer = Open(each.offers);
    for (const char* button : each.clicks) ASSERT_TRUE(offer.Click(button));
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_EQ(TakePings(), each.pings);
    ExpectBrowserUnchanged();

    if (each.offers & kOfferSearchBox) {
      EXPECT_EQ(Settings().Dword(m_user.toolbar, L"PopupDisplayedPerBrowser"), 1U);
      EXPECT_EQ(Settings().Dword(m_user.toolbar, L"ComplianceScreenIndex_IE"), 0U);
      continue;
    }
    if (each.offers & kOfferDefaultSearch)
      ExpectAnswered(m_user.search, L"DefaultSearchOfferTargetDate");
    if (each.offers & kOfferHomePage) ExpectAnswered(m_user.homePage, L"HomepageTargetDate");
  }
}

TEST_F(OfferPopupOnDesktop, AnOfferThatStandsAloneHasItsOwnCodes) {
  const CLiveDocument offer = Open(kOfferDefaultSearch);
  EXPECT_FALSE(offer.Shows("skipAll_DS"));
  ASSERT_TRUE(offer.Click("YestoOffer_DS"));
  AdvanceTimers(300ms);
  ASSERT_TRUE(Open(kOfferHomePage).Click("YestoOffer_HS"));
  EXPECT_THAT(TakePings(), ElementsAre(L"j=10", L"j=4", L"j=7"));
}

TEST_F(OfferPopupOnDesktop, InChromeTheSearchBoxEndsTheOffers) {
  UseBrowser(kBrowserTypeChrome);
  const CLiveDocument offer = Open(kOfferSearchBox | kBoth);
  ASSERT_TRUE(offer.Click("YestoOffer_SS"));
  EXPECT_FALSE(offer.IsOpen());
  EXPECT_THAT(TakePings(), ElementsAre(L"j=3", L"j=3 q=2", L"j=3 q=2 r= k=Chrome"));
  EXPECT_EQ(Settings().Dword(m_user.toolbar, L"ComplianceScreenIndex_Chrome"), 1U);
}

TEST_F(OfferPopupOnDesktop, AnAnswerToTheChromeOfferSparesOnlyTheEndThatItBrings) {
  UseBrowser(kBrowserTypeChrome);
  const auto shown = [&] {
    return Settings().Dword(m_user.toolbar, L"ChromeExtnShowPopupCounter").value_or(0);
  };
  const CLiveDocument offer = Open(kOfferChromeExtensions);
  const ComPtr<orvhtml::IElement> answer = offer.Element("NoThanks_ChromeAll");
  ASSERT_TRUE(answer);
  const uint32_t before = shown();
  bool handled = false;
  const auto send = [&](const wchar_t* id, int code) {
    return Popup().OnBehaviorEvent(nullptr, answer.Get(), id, code, nullptr, &handled);
  };

  ASSERT_EQ(send(L"NoThanks_ChromeAll", kButtonClick), S_OK);
  EXPECT_FALSE(offer.IsOpen());
  EXPECT_EQ(shown(), before);
  ASSERT_EQ(send(L"NoThanks_ChromeAll", kHyperlinkClick), S_OK);
  ASSERT_EQ(Popup().OnBeforeDismiss(false), S_OK);
  EXPECT_EQ(shown(), before + 1);
}

TEST_F(OfferPopupOnDesktop, AnAnswerThatCannotBeRecordedMayBeGivenAgain) {
  const CLiveDocument offer = Open(kBoth);
  probe::Fail("qkConf.CommitKey", {.times = 1});
  ASSERT_TRUE(offer.Click("NoThanks_DS"));
  EXPECT_THAT(TakePings(), IsEmpty());
  ASSERT_TRUE(offer.Click("NoThanks_DS"));

  // But a home page that the browser refuses ends the pop-up, and is not opened.
  probe::Fail("host.SetHomePage");
  ASSERT_TRUE(offer.Click("YestoOffer_HS"));
  EXPECT_FALSE(offer.IsOpen());
  ExpectBrowserUnchanged();
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
  EXPECT_EQ(Settings().Time(m_user.homePage, L"HomepageTargetDate"), 0);
}

TEST_F(OfferPopupOnDesktop, NothingIsCarriedOutOnceTheOwnerHasLetGo) {
  ASSERT_TRUE(Open(kOfferDefaultSearch).Click("YestoOffer_DS"));
  EndOffer();
  EXPECT_EQ(LiveObjectCount(), 0U);
  ExpectBrowserUnchanged();
}

TEST_F(OfferPopupOnDesktop, ALinkOpensInTheTabAndAnswersNothing) {
  for (const char* link : {"Privacy", "Agreement"}) {
    const CLiveDocument offer = Open(kOfferHomePage);
    ASSERT_TRUE(offer.Click(link));
    EXPECT_FALSE(offer.IsOpen());
  }
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(L"https://www.talvor.example/en/legal/privacy",
                          L"https://www.talvor.example/en/legal/licence-agreement"));
  EXPECT_THAT(TakePings(), IsEmpty());
}

TEST_F(OfferPopupOnDesktop, ThePageNumberGoesWithTheLaterOffers) {
  Settings().SetDword(kInstallOptions, L"ShowSearchOfferPopup2Of2", 0);
  EXPECT_FALSE(Open(kOfferSearchBox).Shows("pageNumber"));
}

class OfferPopupWithoutPageNumberOnDesktop : public OfferPopupOnDesktop {
 protected:
  OfferPopupWithoutPageNumberOnDesktop()
      : OfferPopupOnDesktop{OwnResources{}.Document(
            L"kvrPopupSafeSearchOffer.html",
            R"(<html><body id="body"><div id="PopupArea">Our offer</div></body></html>)")} {}
};

TEST_F(OfferPopupWithoutPageNumberOnDesktop, IsShownAndSaysThatItHasNone) {
  Settings().SetDword(kInstallOptions, L"ShowSearchOfferPopup2Of2", 0);
  EXPECT_EQ(Open(kOfferSearchBox).Attribute("PopupArea", "page"), L"page1");
  EXPECT_THAT(Traces(), testing::Contains(testing::EndsWith(L"The offer has no page number")));
}

TEST_F(OfferPopupOnDesktop, ItStaysOnTheScreenAndPointsAtItsAnchor) {
  const CLiveDocument below = Open(kOfferHomePage);
  EXPECT_EQ(below.Attribute("body", "pointer"), L"Top");
  const LONG arrowLeft = (kAnchor.left + kAnchor.right) / 2 - 10 - below.ScreenRect("body")->left;
  EXPECT_EQ(below.Attribute("body", "style"), Format(L"foreground-position: {}px top", arrowLeft));

  const LONG bottom = GetSystemMetrics(SM_CYSCREEN);
  const CLiveDocument above = Open(kOfferHomePage, {0, bottom - 40, 10, bottom - 10});
  EXPECT_EQ(above.Attribute("body", "pointer"), L"Bottom");
  EXPECT_EQ(above.Attribute("body", "style"), L"foreground-position: 6px bottom");
  const RECT body = above.ScreenRect("body").value();
  EXPECT_EQ(std::pair(body.left, body.bottom), std::pair(0L, bottom - 40));
}

}  // namespace
}  // namespace vo
