#include "platform/html/driver/LiveDocument.h"
#include "runtime/settings/SettingsKeys.h"
#include "sdk/host/Services.h"
#include "tests/controller/toolbar/ToolbarTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;
using testing::Contains;
using testing::Each;
using testing::Not;

class ReportDialogOnDesktop : public ToolbarTest {
 protected:
  void Report(RatingState type, std::function<void(const CLiveDocument&)> actions,
              const wchar_t* url = kPageUrl) {
    Start();
    const standin::CWhenShown user{L"REPORTSITEDLG", std::move(actions)};
    EXPECT_EQ(Service().ShowReportSiteDialog(url, type), S_OK);
    EXPECT_TRUE(user.HasRun());
  }

  // For the privacy link, the help link and F1.
  std::vector<std::wstring> HelpRequests(RatingState type) {
    Report(type, [](const CLiveDocument& dialog) {
      EXPECT_TRUE(dialog.Click("WebsiteLnk"));
      EXPECT_TRUE(dialog.Click("HelpLink"));
      standin::PressKey(VK_F1);
    });
    return probe::Records("user-command");
  }
};

TEST_F(ReportDialogOnDesktop, ShowsAFailureAndLetsTheUserTryAgain) {
  probe::Fail("host.SubmitReport", {.times = 1});
  Report(kRatingSuspicious, [](const CLiveDocument& dialog) {
    EXPECT_TRUE(dialog.Click("SubmitBtn"));
    EXPECT_TRUE(dialog.Shows("Failed"));
    EXPECT_TRUE(dialog.Click("SubmitBtn"));
    EXPECT_TRUE(dialog.Shows("Succeeded"));
    EXPECT_FALSE(dialog.Shows("Failed"));
  });
  EXPECT_THAT(probe::Records("host.SubmitReport"), ElementsAre(std::wstring{kPageUrl} + L" 1"));
}

TEST_F(ReportDialogOnDesktop, StaysAsItIsWithoutTheService) {
  Host().Services().Remove<ISiteReport>();
  Report(kRatingUntested, [](const CLiveDocument& dialog) {
    EXPECT_TRUE(dialog.Click("SubmitBtn"));
    EXPECT_TRUE(dialog.Shows("Question"));
    standin::PressKey(VK_ESCAPE);
    EXPECT_FALSE(dialog.IsOpen());
  });
}

TEST_F(ReportDialogOnDesktop, SubmitsTheWholeAddressButTracesNoPassword) {
  constexpr wchar_t kUrl[] = L"https://ann:secret@shop.example/basket";
  Report(
      kRatingCaution, [](const CLiveDocument& dialog) { EXPECT_TRUE(dialog.Click("SubmitBtn")); },
      kUrl);
  EXPECT_THAT(probe::Records("host.SubmitReport"), ElementsAre(std::wstring{kUrl} + L" 2"));
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"Reporting https://shop.example/basket in mode 2")));
  EXPECT_THAT(Traces(), Each(Not(HasSubstr(L"secret"))));
}

TEST_F(ReportDialogOnDesktop, WritesTheSiteAndItsWordingAsUtf8) {
  const struct {
    const wchar_t* url;
    std::wstring site;
  } cases[] = {
      {L"https://b\u00FCcher.example/\u20AC/\U0001F600?q=1",
       L"https://b\u00FCcher.example/\u20AC/\U0001F600"},
      {L"#top", L""},
  };
  Start();
  for (const auto& [url, site] : cases) {
    const standin::CWhenShown user{L"REPORTSITEDLG", [&](const CLiveDocument& dialog) {
                                     EXPECT_EQ(dialog.Text("urlsubmit"), site);
                                     EXPECT_EQ(dialog.Attribute("urlsubmit", "title"), site);
                                     EXPECT_EQ(dialog.Text("title"), L"Report this site as unsafe");
                                     standin::PressKey(VK_ESCAPE);
                                   }};
    EXPECT_EQ(Service().ShowReportSiteDialog(url, kRatingSafe), S_OK);
    EXPECT_TRUE(user.HasRun());
  }
  EXPECT_EQ(probe::CallCount("ORVHTML.SetText"), 0U) << "no text goes in as UTF-16";
}

TEST_F(ReportDialogOnDesktop, OpensTheHelpOfTheProduct) {
  EXPECT_THAT(HelpRequests(kRatingPageBad),
              ElementsAre(HasSubstr(L"privacy_policy"), HasSubstr(L"report_as_safe_site_ZUK"),
                          HasSubstr(L"report_as_safe_site_ZUK")));
}

TEST_F(ReportDialogOnDesktop, HasLinksOfItsOwnInTheStandaloneProduct) {
  Settings().SetDword(kInstallOptionsKey, L"StandaloneKeyvane", 1);
  EXPECT_THAT(HelpRequests(kRatingSafe),
              ElementsAre(HasSubstr(L"KVNS_Privacy"), HasSubstr(L"KVNS_Report"),
                          HasSubstr(L"report_site")));
}

TEST_F(ReportDialogOnDesktop, RunsTopmostOverThePageWhenTheFrameCannotOwnIt) {
  const auto makeWindow = [] {
    return CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                         nullptr, nullptr);
  };
  const Unique<HWND, DestroyWindow> page{makeWindow()};
  Window().Browser().SetWindows(Unique<HWND, DestroyWindow>{makeWindow()}.Get(), page.Get());

  Report(kRatingSafe, [&](const CLiveDocument& dialog) {
    EXPECT_EQ(GetWindow(dialog.TopWindow(), GW_OWNER), page.Get());
    EXPECT_NE(GetWindowLongW(dialog.TopWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  });
}

using ReportDialog = ToolbarTest;

TEST_F(ReportDialog, FailsWhenItCannotBeShown) {
  Start();
  EXPECT_EQ(Service().ShowReportSiteDialog(nullptr, kRatingSafe), E_INVALIDARG);
  EXPECT_EQ(Service().ShowReportSiteDialog(L"", kRatingSafe), E_INVALIDARG);

  probe::Fail("qkBase.ExpandPathVariables");
  EXPECT_EQ(Service().ShowReportSiteDialog(kPageUrl, kRatingSafe), E_FAIL);
  EXPECT_EQ(probe::CallCount("ORVHTML.DoModal"), 0U);

  probe::ClearFaults();
  probe::Fail("ORVHTML.DoModal", {.result = E_ABORT});
  EXPECT_EQ(Service().ShowReportSiteDialog(kPageUrl, kRatingSafe), E_ABORT);
}

}  // namespace
}  // namespace vo
