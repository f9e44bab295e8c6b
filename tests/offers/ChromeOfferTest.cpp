// The one offer that a window makes by itself, in the built library.

#include "platform/host/desktop/BrowserFrame.h"
#include "tests/support/Offers.h"
#include "tests/support/Popups.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using standin::CLiveDocument;
using std::chrono::days;

class ChromeOfferOnDesktop : public ScenarioTest {
 protected:
  void Browse(BrowserType browser = kBrowserTypeChrome) {
    m_frame.reset();
    StartBrowser(browser);
    m_frame.emplace(Host(), Window());
  }

  bool IsOfferedInANewWindow(BrowserType browser = kBrowserTypeChrome) {
    Browse(browser);
    AdvanceTimers(1s);
    return FindPopupWindow() != nullptr;
  }

  std::optional<uint32_t> Showings() const {
    return Settings().Dword(m_user.toolbar, L"ChromeExtnShowPopupCounter");
  }

  void ExpectAnswered(const wchar_t* ping) {
    EXPECT_FALSE(FindPopupWindow());
    EXPECT_THAT(probe::TakeRecords("ping"), ElementsAre(ping));
    EXPECT_EQ(Settings().Time(m_user.toolbar, L"ChromeExtnTargetDate"),
              Clock().Time() + 15'724'800);
    EXPECT_EQ(Settings().Dword(m_user.toolbar, L"ComplianceScreenIndex_Chrome"), 2U);
    EXPECT_EQ(Settings().String(m_user.homePage, L"LastProductVersion_Chrome"), L"2015");
    EXPECT_EQ(Showings(), 0U);
  }

  const OfferUser m_user;
  std::optional<standin::CBrowserFrame> m_frame;
};

TEST_F(ChromeOfferOnDesktop, ComesASecondAfterTheLatestPageAndOnceInAWindow) {
  Browse();
  AdvanceTimers(999ms);
  Window().Visit(L"https://news.example/");
  AdvanceTimers(999ms);
  EXPECT_FALSE(FindPopupWindow());
  AdvanceTimers(1ms);
  ASSERT_TRUE(ShowPendingPopup().Click("Privacy"));
  EXPECT_EQ(Showings(), 1U);

  Window().Visit(L"https://blog.example/");
  AdvanceTimers(1s);
  EXPECT_FALSE(FindPopupWindow());
}

TEST_F(ChromeOfferOnDesktop, AnAnswerKeepsItAwayForHalfAYear) {
  ASSERT_TRUE(IsOfferedInANewWindow());
  ASSERT_TRUE(ShowPendingPopup().Click("NoThanks_ChromeAll"));
  ExpectAnswered(L"11012 0 (1,1) j=13 h=TSPL");
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());

  Clock().Advance(days{182} - 1s);
  EXPECT_FALSE(IsOfferedInANewWindow());
  Clock().Advance(1s);
  ASSERT_TRUE(IsOfferedInANewWindow());
  ASSERT_TRUE(ShowPendingPopup().Click("YestoOffer_ChromeAll"));
  ExpectAnswered(L"11012 0 (1,1) j=12 h=TSPL");
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(AllOf(HasSubstr(L"browser=chrome"), testing::EndsWith(L"[new window]"))));
}

TEST_F(ChromeOfferOnDesktop, IgnoredUpToItsMaximumItRestsForADay) {
  Settings().SetDword(m_user.toolbar, L"ChromeExtnShowPopupMaxCount", 2);
  EXPECT_TRUE(IsOfferedInANewWindow());
  EXPECT_TRUE(IsOfferedInANewWindow());
  EXPECT_FALSE(IsOfferedInANewWindow());
  EXPECT_EQ(Settings().Time(m_user.toolbar, L"ChromeExtnPopupLastShownTime"), Clock().Time());

  Clock().Advance(days{1} - 1s);
  EXPECT_FALSE(IsOfferedInANewWindow());
  Clock().Advance(1s);
  EXPECT_TRUE(IsOfferedInANewWindow());
  EXPECT_EQ(Showings(), 0U);
}

TEST_F(ChromeOfferOnDesktop, ComesAlsoWhenChromeDoesNotTellItsWindow) {
  Browse();
  probe::Fail("host.GetOwnerWindow", {.times = 1});
  AdvanceTimers(1s);
  EXPECT_TRUE(FindPopupWindow());
}

TEST_F(ChromeOfferOnDesktop, OtherBrowsersAndASwitchedOffPopupShowNothing) {
  Settings().SetDword(m_user.toolbar, L"AddSearchProvider_IE_11.0", 0);
  EXPECT_FALSE(IsOfferedInANewWindow(kBrowserTypeIE));
  EXPECT_FALSE(IsOfferedInANewWindow(kBrowserTypeFirefox));
  Settings().SetDword(kInstallOptions, L"ShowSearchOfferPopup1Of2", 0);
  EXPECT_FALSE(IsOfferedInANewWindow());
}

TEST_F(ChromeOfferOnDesktop, KeepsClearOfASearchBoxThatTheSettingsShowEvenWhereNoneIsMade) {
  Settings().SetDword(m_user.toolbar, L"EnableSearchBox", 0);
  std::vector<LONG> tops;
  for (const uint32_t shown : {0U, 1U}) {
    Settings().SetDword(m_user.toolbar, L"ShowSearchBox_Chrome", shown);
    ASSERT_TRUE(IsOfferedInANewWindow());
    EXPECT_FALSE(Window().Toolbar().HasControl(kControlSearchBox));
    std::ignore = ShowPendingPopup();
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(FindPopupWindow(), &rect));
    tops.push_back(rect.top);
  }
  EXPECT_EQ(tops[1] - tops[0], 2);
}

TEST_F(ChromeOfferOnDesktop, StoppingTheWindowUnderAnOpenOfferLeavesNothingBehind) {
  StartHost(kBrowserTypeChrome);
  const uint32_t withoutWindow = m_library.GetObjectCount();
  SetWindow(Host().OpenWindow());
  m_frame.emplace(Host(), Window());
  Window().Visit(L"https://news.example/");
  AdvanceTimers(1s);
  const CLiveDocument offer = ShowPendingPopup();

  Host().Module()->StopInstance(Window().Id());
  EXPECT_FALSE(offer.IsOpen());
  EXPECT_EQ(m_library.GetObjectCount(), withoutWindow);
  EXPECT_EQ(Showings(), 1U);
}

}  // namespace
}  // namespace vo
