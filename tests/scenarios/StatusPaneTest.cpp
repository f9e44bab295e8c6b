#include "platform/host/desktop/BrowserFrame.h"
#include "platform/html/driver/LiveDocument.h"
#include "sdk/UIExtension.h"
#include "sdk/html/Document.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;
using testing::StartsWith;

class StatusPaneOnDesktop : public ScenarioTest {
 protected:
  void Browse(BrowserType browser, std::wstring_view url) {
    m_frame.reset();
    StartBrowser(browser);
    m_frame.emplace(Host(), Window());
    Window().Visit(url);
  }

  [[nodiscard]] CLiveDocument Bar() const { return CLiveDocument{m_frame->ToolbarView()}; }

  static CLiveDocument WaitForPane() { return CLiveDocument::WaitFor(L"SiteRatingPane").value(); }

  CLiveDocument OpenPane() {
    EXPECT_TRUE(Bar().Click("voTB_StatusBar"));
    return WaitForPane();
  }

 private:
  std::optional<standin::CBrowserFrame> m_frame;
};

TEST_F(StatusPaneOnDesktop, ExplainsTheRatingUnderTheButtonAndLeadsToTheFullReport) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
    SCOPED_TRACE(static_cast<int>(browser));
    Browse(browser, L"https://downloads.example/");
    const CLiveDocument pane = OpenPane();
    EXPECT_EQ(pane.Attribute("ContentArea", "state"), L"warn");
    EXPECT_EQ(pane.Text("RatingText"), L"Take care on this site");
    EXPECT_EQ(pane.Text("Domain"), L"downloads.example");
    EXPECT_EQ(pane.Text("thread_text_r3"), L"Annoyances");
    EXPECT_EQ(pane.Text("thread_cnt_r3"), L"2");
    EXPECT_EQ(pane.Attribute("thread_cnt_r3", "class"), L"count");
    EXPECT_EQ(pane.Attribute("thread_cnt_r1", "class"), L"none");
    EXPECT_FALSE(pane.Shows("thread_cnt_r5"));

    const RECT button = Bar().ScreenRect("voTB_StatusBar").value();
    const RECT body = pane.ScreenRect("body").value();
    EXPECT_EQ(body.top, button.bottom);
    EXPECT_TRUE(body.left < button.right && button.left < body.right);
    EXPECT_EQ(pane.Attribute("body", "pointer"), L"Top");

    ASSERT_TRUE(pane.Click("FullReport"));
    EXPECT_TRUE(standin::PumpUntil([&] { return !pane.IsOpen(); }));
    EXPECT_THAT(probe::TakeRecords("host.Navigate"),
                ElementsAre(StartsWith(
                    L"https://report.talvor.example/site?url=https:%2F%2Fdownloads.example%2F&")));
    EXPECT_THAT(probe::TakeRecords("host.NavigateHeaders"),
                ElementsAre(L"Referer: https://downloads.example/ \r\n"));
  }
}

TEST_F(StatusPaneOnDesktop, OpensByItselfForAThreatThatIsNotBlocked) {
  Browse(kBrowserTypeIE, L"https://videos.example/");
  const CLiveDocument pane = WaitForPane();
  EXPECT_THAT(pane.Text("StatusPaneDesc"), StartsWith(L"An attack from this page was stopped."));
}

TEST_F(StatusPaneOnDesktop, NeverCallsAnAttackingShopSafe) {
  for (const char* attack : {"browser-warning", "browser-attack"}) {
    SCOPED_TRACE(attack);
    Browse(kBrowserTypeIE, L"https://news.example/");
    standin::Verdict verdict = VerdictNamed(attack);
    verdict.shopLevel = kLevelCaution;
    Window().Tab().ChangeVerdict(verdict);
    RunPending();
    ASSERT_EQ(Toolbar().Attribute(L"voTB_StatusBar", L"voRating"), L"voTB_Status_PageBadShopBad");
    EXPECT_EQ(Bar().Text("voTB_StatusBar"), L"Unsafe");
  }
}

TEST_F(StatusPaneOnDesktop, ReportsTheSiteBehindABlockPage) {
  Browse(kBrowserTypeIE, L"https://bank-login.example/sign-in?user=ann");
  const CLiveDocument pane = OpenPane();
  EXPECT_EQ(pane.Text("Domain"), L"bank-login.example");
  EXPECT_FALSE(pane.Shows("FullReport"));

  const standin::CWhenShown user{L"REPORTSITEDLG", [](const CLiveDocument& dialog) {
                                   EXPECT_EQ(dialog.Text("title"), L"Report this site as safe");
                                   EXPECT_EQ(dialog.Text("urlsubmit"),
                                             L"https://bank-login.example/sign-in");
                                   EXPECT_TRUE(dialog.Click("SubmitBtn"));
                                   EXPECT_EQ(dialog.Attribute("PopupAlert", "view"), L"succeeded");
                                   EXPECT_EQ(dialog.Text("CloseBtn"), L"Close");
                                   EXPECT_TRUE(dialog.Click("CloseBtn"));
                                   EXPECT_FALSE(dialog.IsOpen());
                                 }};
  ASSERT_TRUE(pane.Click("ReportSite"));
  EXPECT_THAT(probe::Records("host.SubmitReport"),
              ElementsAre(L"https://bank-login.example/sign-in?user=ann 1"));
}

using ReportDialog = LibraryTest;

TEST_F(ReportDialog, IsServedByTheFactory) {
  const auto dialog = m_library.Create<IOrvHTMLDocumentHandler>(CLSID_ReportSiteDlg);
  ASSERT_TRUE(dialog);
  EXPECT_STREQ(dialog->GetUrl(), L"res://REPORTSITEDLG.HTM");
  EXPECT_EQ(Query<IOrvHTMLDocumentHandler>(dialog, CLSID_ReportSiteDlg), dialog);
}

}  // namespace
}  // namespace vo
