#include "htmlui/popup/PopupWindowImpl.h"
#include "platform/common/ImportPatch.h"
#include "platform/host/desktop/BrowserFrame.h"
#include "platform/html/driver/LiveDocument.h"
#include "runtime/settings/SettingsKeys.h"
#include "sdk/host/Services.h"
#include "tests/controller/toolbar/ToolbarTest.h"
#include "tests/support/Popups.h"

namespace vo {
namespace {

using standin::CLiveDocument;

std::vector<UINT> g_autoCloseTimes;

UINT_PTR WINAPI NoteAutoCloseTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  if (id == kPopupTimerAutoClose) g_autoCloseTimes.push_back(elapse);
  return standin::SystemFunction<decltype(SetTimer)>(L"user32.dll", "SetTimer")(window, id, elapse,
                                                                                procedure);
}

class StatusPaneOnDesktop : public ToolbarTest {
 protected:
  StatusPaneOnDesktop() { Start(); }

  CLiveDocument Open(RatingState state, const RatingDetails& details = {}) {
    Rate(state, details);
    Clock().Advance(std::chrono::seconds{1});
    Window().ClickInToolbar(L"voTB_StatusBar");
    return WaitForPane();
  }

  static CLiveDocument WaitForPane() { return CLiveDocument::WaitFor(L"SiteRatingPane").value(); }
  static bool Closes(const CLiveDocument& pane) {
    return standin::PumpUntil([&] { return !pane.IsOpen(); });
  }

  // The details of the checks that have a level in the verdict.
  RatingDetails DetailsOf(const standin::Verdict& verdict) {
    Window().SiteInformation().SetVerdict(verdict);
    const auto detail = [&](uint32_t check) {
      ComPtr<ISubRatingItem> item;
      ComPtr<IOrvBase> found;
      if (Window().SiteInformation().GetSubRatingItem(kCategorySecurity, check, item.Put()) == S_OK)
        item->GetDetailItem(found.Put());
      return found;
    };
    return {.info = Query<ISiteRatingInfo>(detail(kCheckSiteReputation)),
            .item = Query<INotifyEventItem>(detail(kCheckBrowserAttack))};
  }

  RatingDetails DetailsNaming(const wchar_t* hostName) {
    return DetailsOf({.siteLevel = kLevelCaution, .hostName = hostName});
  }

  standin::CBrowserFrame m_frame{Host(), Window()};
};

TEST_F(StatusPaneOnDesktop, HidesTheButtonsTooltipUntilItCloses) {
  const CLiveDocument pane = Open(kRatingCaution);
  EXPECT_EQ(ButtonAttribute(L"title"), L"");

  Clock().Advance(std::chrono::seconds{1});
  Window().ClickInToolbar(L"voTB_StatusBar");
  EXPECT_TRUE(pane.IsOpen()) << "a click on the button replaced the open pane";

  ASSERT_TRUE(pane.Click("ClosePane"));
  EXPECT_TRUE(Closes(pane));
  EXPECT_EQ(ButtonAttribute(L"title"), L"Take care on this site.");

  const CLiveDocument second = Open(kRatingCaution);
  Rate(kRatingKnownBad);
  EXPECT_TRUE(Closes(second));
  EXPECT_EQ(ButtonAttribute(L"title"), L"This page is a known fraud.");
}

TEST_F(StatusPaneOnDesktop, OpensOnceForADoubleClickOnEitherStatusButton) {
  ComPtr<IToolbarElement> button;
  ASSERT_EQ(Window().Toolbar().GetElement(L"voTB_StatusBar", button.Put()), S_OK);
  const auto click = [&](const wchar_t* id, ToolbarEventCode code = kToolbarClick) {
    m_toolbar->OnElementEvent(code, id, button.Get(), nullptr, nullptr);
    return FindPopupWindow() != nullptr;
  };

  // Chrome's own button stands for the status button.
  ASSERT_TRUE(click(L"BROWSER_ACTION_UIELEMENT"));
  const CLiveDocument pane = WaitForPane();
  ASSERT_TRUE(pane.Click("ClosePane"));
  ASSERT_TRUE(Closes(pane));
  EXPECT_FALSE(click(L"voTB_StatusBar"));
  ASSERT_TRUE(click(L"voTB_StatusBar")) << "a refused click is not the first of the next pair";
  const CLiveDocument second = WaitForPane();
  ASSERT_TRUE(second.Click("ClosePane"));
  ASSERT_TRUE(Closes(second));

  Clock().Advance(std::chrono::seconds{1});
  EXPECT_FALSE(click(L"voTB_StatusBar", kToolbarFocus));
  EXPECT_TRUE(click(L"VOTB_STATUSBAR"));
}

TEST_F(StatusPaneOnDesktop, GivesTheTooltipBackWhenItsDocumentDoesNotLoad) {
  probe::Fail("ORVHTML.LoadDocument");
  Window().ClickInToolbar(L"voTB_StatusBar");
  EXPECT_EQ(ButtonAttribute(L"title"), L"No threats were found on this site.");
}

TEST_F(StatusPaneOnDesktop, OpensByItselfForTheRatingThatWasJustSet) {
  m_toolbar->SetState(kRatingBrowserWarn, {});
  EXPECT_EQ(m_toolbar->ShowStatusPaneTimed(), S_OK);
  RunPending();
  EXPECT_EQ(WaitForPane().Text("RatingText"), L"This site is unsafe");

  ShowWindow(m_frame.Handle(), SW_HIDE);
  EXPECT_EQ(m_toolbar->ShowStatusPaneTimed(), E_FAIL);
}

TEST_F(StatusPaneOnDesktop, OpensByItselfAlsoWhenItsButtonCannotBeFound) {
  m_toolbar->SetState(kRatingBrowserWarn, {});
  EXPECT_EQ(m_toolbar->ShowStatusPaneTimed(), S_OK);
  probe::Fail("host.GetToolbarElement");
  RunPending();
  EXPECT_EQ(WaitForPane().Text("RatingText"), L"This site is unsafe");
  EXPECT_THAT(Traces(),
              testing::Contains(testing::HasSubstr(L"without its anchor voTB_StatusBar")));
}

TEST_F(StatusPaneOnDesktop, ClosesByItselfOnlyWhenItOpenedByItself) {
  const standin::CImportPatch timers{GetModuleHandleW(nullptr), "SetTimer", NoteAutoCloseTimer};
  Open(kRatingBrowserWarn);
  EXPECT_FALSE(ExpireAutoClose());

  ASSERT_EQ(m_toolbar->ShowStatusPaneTimed(), S_OK);
  RunPending();
  const CLiveDocument pane = WaitForPane();
  EXPECT_THAT(g_autoCloseTimes, ElementsAre(10'000U));
  EXPECT_TRUE(ExpireAutoClose());
  EXPECT_TRUE(Closes(pane));
}

TEST_F(StatusPaneOnDesktop, CountsTheThreatsThatAreKnownInTheirRows) {
  struct Row {
    const wchar_t* label;
    const wchar_t* count;
    const wchar_t* countClass;
  };
  struct Case {
    RatingState state;
    bool siteCounts;
    bool attacks;
    const wchar_t* paneClass;
    const wchar_t* description;
    std::vector<Row> rows;
  };
  const Row computer{L"Computer threats", L"1", L"count"};
  const Row identity{L"Identity threats", L"2", L"count"};
  const Row annoyances{L"Annoyances", L"4", L"count"};
  // The sum is given a label too, which the document keeps hidden: it has words of its own.
  const Row sum{L"", L"7", L"count"};
  const Row attacks{L"Attacks from this page", L"3", L"count"};
  const std::vector<Row> zeros{{L"Computer threats", L"0", L"none"},
                               {L"Identity threats", L"0", L"none"},
                               {L"Annoyances", L"0", L"none"},
                               {L"", L"0", L"none"}};
  const std::vector<Row> counted{computer, identity, annoyances, sum};
  const auto andAttacks = [&](std::vector<Row> rows) {
    rows.push_back(attacks);
    return rows;
  };
  const Case cases[] = {
      {kRatingSafe, true, true, L"neutral", L"no", andAttacks(zeros)},
      {kRatingPIIFormSuspicious, true, false, L"neutral", L"no", zeros},
      {kRatingSecured, true, false, L"tsecured", L"no", counted},
      {kRatingCaution, false, false, L"warn", L"no", {}},
      {kRatingPIIFormSuspiciousShop, true, false, L"warn", L"no", counted},
      {kRatingBrowserWarn, false, true, L"red", L"yes", {attacks}},
      {kRatingBrowserWarnShopBad, false, true, L"red", L"yes", andAttacks(zeros)},
      {kRatingBrowserBadShopBad, true, true, L"red", L"yes", andAttacks(counted)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(each.state));
    const CLiveDocument pane =
        Open(each.state, DetailsOf({.siteLevel = each.siteCounts ? kLevelCaution : kLevelNotChecked,
                                    .attackLevel = each.attacks ? kLevelCaution : kLevelNotChecked,
                                    .threats = {1, 2, 4},
                                    .attacks = 3}));
    EXPECT_EQ(pane.Attribute("ContentArea", "state"), each.paneClass);
    EXPECT_EQ(pane.Attribute("StatusPaneDesc", "show"), each.description);
    EXPECT_EQ(pane.Attribute("Threats", "show"), L"yes");
    for (size_t number = 1; number <= 5; ++number) {
      SCOPED_TRACE(number);
      const std::string count = "thread_cnt_r" + std::to_string(number);
      if (number > each.rows.size()) {
        EXPECT_FALSE(pane.Shows(count.c_str()));
        continue;
      }
      const Row& row = each.rows[number - 1];
      EXPECT_EQ(pane.Text(("thread_text_r" + std::to_string(number)).c_str()), row.label);
      EXPECT_EQ(pane.Text(count.c_str()), row.count);
      EXPECT_EQ(pane.Attribute(count.c_str(), "class"), row.countClass);
    }
  }
}

TEST_F(StatusPaneOnDesktop, HangsFromThePageWithoutAnArrowWhenThereIsNoButton) {
  probe::Fail("host.GetToolbarElement");
  m_toolbar->ShowStatusPaneTimed();
  const CLiveDocument pane = WaitForPane();
  RECT page{};
  RECT popup{};
  GetWindowRect(m_frame.PageView(), &page);
  GetWindowRect(pane.TopWindow(), &popup);
  EXPECT_EQ(popup.left, page.left);
  EXPECT_EQ(popup.top, page.top - 14);
  EXPECT_EQ(pane.Attribute("body", "pointer"), L"");
}

TEST_F(StatusPaneOnDesktop, NamesTheRatedHostElseThePageAndWritesItAsText) {
  Window().Visit(L"https://page.example:8443/path");
  EXPECT_EQ(Open(kRatingUntested).Text("Domain"), L"page.example");
  EXPECT_EQ(Open(kRatingCaution, DetailsNaming(L"rated.example")).Text("Domain"), L"rated.example");

  Host().Profile().majorVersion = 6;
  EXPECT_EQ(Open(kRatingCaution, DetailsNaming(L"<b>x</b>")).Text("Domain"), L"<b>x</b>");

  Window().Visit(L"https://b\u00FCcher.example/\u20AC");
  const CLiveDocument pane = Open(kRatingUntested);
  EXPECT_EQ(pane.Text("Domain"), L"b\u00FCcher.example");
  EXPECT_EQ(pane.Attribute("Domain", "title"), L"b\u00FCcher.example");
  EXPECT_EQ(probe::CallCount("ORVHTML.SetText"), 0U) << "no text goes in as UTF-16";
}

TEST_F(StatusPaneOnDesktop, OffersNoReportWhereThereCanBeNone) {
  Window().Visit(L"FILE:///c:/page.html");
  Features().SetAttribute(FEATID_WebProtection, kAttributeReportSite, false);
  const CLiveDocument pane = Open(kRatingSafeUnrated);
  EXPECT_FALSE(pane.Shows("FullReport"));
  EXPECT_FALSE(pane.Shows("ReportSite"));
  EXPECT_TRUE(pane.Shows("Help"));
}

TEST_F(StatusPaneOnDesktop, OffersNoFullReportWithoutThePageInformationService) {
  Host().Services().Remove<IPageInfoSrvc>();
  EXPECT_FALSE(Open(kRatingSafe).Shows("FullReport"));
}

TEST_F(StatusPaneOnDesktop, ClosesForHelpOnItsState) {
  const CLiveDocument pane = Open(kRatingSecured);
  EXPECT_EQ(pane.Text("RatingText"), L"This site is secured");
  ASSERT_TRUE(pane.Click("Help"));
  EXPECT_TRUE(Closes(pane));

  const CLiveDocument second = Open(kRatingPIIFormSuspiciousShop);
  standin::PressKey(VK_F1);
  EXPECT_TRUE(Closes(second));
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(testing::EndsWith(L"/Talvor_Secured_OXA"),
                          testing::EndsWith(L"/TOMN_ID_browse_with_caution_VJ")));
}

TEST_F(StatusPaneOnDesktop, FollowsALearnMoreLinkOnlyWhenOneIsConfigured) {
  const CLiveDocument pane = Open(kRatingShopSafe);
  pane.Element("ClosePane")->SetAttribute("action", L"learnmorelink");
  Settings().DeleteValue(kGuaranteeConfigurationKey, L"LearnMoreLink");
  ASSERT_TRUE(pane.Click("ClosePane"));
  EXPECT_TRUE(pane.IsOpen());

  Settings().SetString(kGuaranteeConfigurationKey, L"LearnMoreLink", L"https://more.example/");
  ASSERT_TRUE(pane.Click("ClosePane"));
  EXPECT_TRUE(Closes(pane));
  EXPECT_THAT(probe::Records("host.Navigate"), ElementsAre(L"https://more.example/ [new window]"));
}

TEST_F(StatusPaneOnDesktop, LeavesAButtonWithoutAnIdAlone) {
  Settings().SetString(kGuaranteeConfigurationKey, L"LearnMoreLink", L"https://more.example/");
  const CLiveDocument pane = Open(kRatingShopSafe);
  const auto button = pane.Element("ClosePane");
  ASSERT_TRUE(button);
  button->RemoveAttribute("id");
  for (const wchar_t* action : {L"closePopup", L"LearnMoreLink"}) {
    SCOPED_TRACE(testing::PrintToString(action));
    button->SetAttribute("action", action);
    ASSERT_TRUE(pane.Click("button.close"));
    standin::PumpMessages();
    EXPECT_TRUE(pane.IsOpen());
  }
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
}

TEST_F(StatusPaneOnDesktop, OffersToTurnProtectionOnBehindThePassword) {
  EXPECT_FALSE(Open(kRatingProtectionOff).Shows("ErrorButton"));

  probe::SetKnob("kxCred.PasswordEnabled", 1);
  probe::Fail("kxCred.PromptPassword", {.result = E_ABORT, .times = 1});
  const CLiveDocument pane = Open(kRatingProtectionOff);
  EXPECT_EQ(pane.Text("ErrorButton"), L"Turn on web protection");
  ASSERT_TRUE(pane.Click("ErrorButton"));
  EXPECT_TRUE(pane.IsOpen());

  const standin::CWhenShown notice{L"ALERTDLG", [&](const CLiveDocument& alert) {
                                     EXPECT_FALSE(pane.IsOpen());
                                     EXPECT_TRUE(alert.Click("btn_ok"));
                                   }};
  ASSERT_TRUE(pane.Click("ErrorButton"));
  EXPECT_TRUE(notice.HasRun());
}

TEST_F(StatusPaneOnDesktop, OffersNoSettingWhereTheToolbarIsToShowNone) {
  Settings().SetDword(kToolbarKey, L"ShowSettingsItems", 0);
  probe::SetKnob("kxCred.PasswordEnabled", 1);
  EXPECT_FALSE(Open(kRatingProtectionOff).Shows("ErrorButton"));
}

TEST_F(StatusPaneOnDesktop, OutlivesAWindowThatClosesUnderItsDialog) {
  const CLiveDocument pane = Open(kRatingCaution);
  const standin::CWhenShown report{
      L"REPORTSITEDLG", [&](const CLiveDocument& dialog) {
        std::exchange(m_toolbar, MakeObject<CUIControllerImpl>())->Uninitialize();
        EXPECT_TRUE(dialog.Click("SubmitBtn"));
        EXPECT_TRUE(dialog.Click("CloseBtn"));
      }};
  ASSERT_TRUE(pane.Click("ReportSite"));
  EXPECT_THAT(probe::Records("host.SubmitReport"), ElementsAre(std::wstring{kPageUrl} + L" 2"));
}

}  // namespace
}  // namespace vo
