#include "htmlui/dialog/Alert.h"
#include "tests/support/Popups.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;

constexpr char kBody[] =
    R"(<style>* { margin: 0; padding: 0; font-size: 10px; line-height: 20px }</style>
  <h1 id="alert_title"></h1><p id="alert_brief_description"></p><button id="btn_ok">OK</button>)";

struct AlertDocument {
  const char* name;
  std::string markup;
  AlertResult result;
  SIZE clientSize;  // when it is shown
};

// The alert's document is the language module's, and says how large the alert is.
class AlertDocumentOnDesktop : public ProductTest,
                               public testing::WithParamInterface<AlertDocument> {
 protected:
  AlertDocumentOnDesktop()
      : ProductTest{ProgramFiles::kShared,
                    OwnResources{}.Document(L"ALERTDLG.HTM", GetParam().markup, L"uiAlert.loc")} {}

  CBareBrowserWindows m_browser;
};

TEST_P(AlertDocumentOnDesktop, IsShownAsLargeAsItAsks) {
  std::optional<SIZE> shown;
  const standin::CWhenShown whenShown{L"ALERTDLG.HTM", [&](const CLiveDocument& alert) {
                                        RECT client{};
                                        GetClientRect(alert.TopWindow(), &client);
                                        shown = SIZE{client.right, client.bottom};
                                        EXPECT_EQ(alert.Text("alert_title"), L"Take care");
                                        EXPECT_TRUE(alert.Click("btn_ok"));
                                      }};
  EXPECT_EQ(ShowAlert(m_browser.Top(), L"It is unsafe.", L"Talvor", L"Take care", AlertMode::kOk),
            GetParam().result);
  if (GetParam().result != AlertResult::kClosed) {
    EXPECT_FALSE(shown) << "it appeared";
    return;
  }
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->cx, GetParam().clientSize.cx);
  EXPECT_EQ(shown->cy, GetParam().clientSize.cy);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, AlertDocumentOnDesktop,
    testing::Values(
        AlertDocument{"Sized",
                      std::string{R"(<body id="PopupAlert" dlgwidth="300" dlgheight="150">)"} +
                          kBody + "</body>",
                      AlertResult::kClosed,
                      {300, 150}},
        AlertDocument{
            "Preferred",
            std::string{
                R"(<body id="PopupAlert" style="width: 360px; margin: 0"><div style="height: 90px">)"} +
                kBody + "</div></body>",
            AlertResult::kClosed,
            {360, 90}},
        AlertDocument{
            "WithoutItsText",
            R"(<body id="PopupAlert" dlgwidth="300" dlgheight="150"><h1 id="alert_title"></h1></body>)",
            AlertResult::kNotSetUp,
            {}}),
    [](const testing::TestParamInfo<AlertDocument>& info) { return info.param.name; });

}  // namespace
}  // namespace vo
