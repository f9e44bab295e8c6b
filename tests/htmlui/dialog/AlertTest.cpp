#include "htmlui/WindowQueries.h"
#include "htmlui/dialog/Alert.h"
#include "support/Files.h"
#include "tests/support/Popups.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;
using standin::PressKey;

class AlertOnDesktop : public ProductTest {
 protected:
  AlertResult Show(AlertMode mode, std::function<void(const CLiveDocument&)> user) {
    const standin::CWhenShown whenShown{L"ALERTDLG.HTM", std::move(user)};
    return ShowAlert(m_browser.Top(), L"This <b>site</b> is unsafe.", L"Talvor", L"Take care",
                     mode);
  }

  AlertResult ShowUnseen(AlertMode mode) {
    return Show(mode, [](const CLiveDocument& alert) {
      ADD_FAILURE() << "the alert appeared";
      EndDialog(alert.TopWindow(), IDABORT);
    });
  }

  CBareBrowserWindows m_browser;
};

TEST_F(AlertOnDesktop, ANoticeShowsItsTextsOverItsOwnerAndEndsWithItsButton) {
  const AlertResult result = Show(AlertMode::kOk, [&](const CLiveDocument& alert) {
    EXPECT_EQ(alert.Text("body"), L"Take care This <b>site</b> is unsafe. OK");
    std::wstring title(20, L'\0');
    GetWindowTextW(alert.TopWindow(), title.data(), 20);
    EXPECT_STREQ(title.c_str(), L"Talvor");
    EXPECT_NE(SendMessageW(alert.TopWindow(), WM_GETICON, ICON_BIG, 0), 0);

    RECT client{};
    GetClientRect(alert.TopWindow(), &client);
    EXPECT_EQ(Width(client), 440);
    EXPECT_EQ(Height(client), Height(alert.ScreenRect("body").value()));
    const POINT center = CenterOf(WindowRectOf(alert.TopWindow()).value());
    EXPECT_EQ(center.x, 512);
    EXPECT_EQ(center.y, 384);
    EXPECT_FALSE(IsWindowEnabled(m_browser.Top()));
    EXPECT_TRUE(alert.Click("btn_ok"));
    EXPECT_FALSE(alert.IsOpen());
  });
  EXPECT_EQ(result, AlertResult::kClosed);
  EXPECT_FALSE(FindInResourceInstances(L"ALERTDLG.HTM", RT_HTML));
}

TEST_F(AlertOnDesktop, ANoticeAlsoEndsWithEnterEscapeOrItsCloseBox) {
  for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
    const auto press = [&](const CLiveDocument& alert) {
      PressKey(key);
      EXPECT_FALSE(alert.IsOpen()) << key;
    };
    EXPECT_EQ(Show(AlertMode::kOk, press), AlertResult::kClosed);
  }
  const auto close = [](const CLiveDocument& alert) {
    SendMessageW(alert.TopWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  };
  EXPECT_EQ(Show(AlertMode::kOk, close), AlertResult::kClosed);
}

TEST_F(AlertOnDesktop, AQuestionEndsOnlyWithAnAnswer) {
  const auto evadeThenRefuse = [](const CLiveDocument& alert) {
    EXPECT_EQ(alert.Text(".actions"), L"No Yes");
    EXPECT_TRUE(GetMenuState(GetSystemMenu(alert.TopWindow(), FALSE), SC_CLOSE, 0) & MF_GRAYED);
    PressKey(VK_ESCAPE);
    SendMessageW(alert.TopWindow(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(alert.Click("btn_no"));
  };
  EXPECT_EQ(Show(AlertMode::kYesNo, evadeThenRefuse), AlertResult::kNo);
  EXPECT_EQ(Show(AlertMode::kYesNo, [](auto& alert) { EXPECT_TRUE(alert.Click("btn_yes")); }),
            AlertResult::kYes);
  EXPECT_EQ(Show(AlertMode::kYesNo, [](auto&) { PressKey(VK_RETURN); }), AlertResult::kYes);
}

TEST_F(AlertOnDesktop, OneThatCannotBeSetUpNeverAppears) {
  for (const char* operation :
       {"qkBase.FindLocalizedFile", "ORVHTML.Attach", "ORVHTML.LoadResource",
        "ORVHTML.FindFirstElement", "ORVHTML.SetText", "ORVHTML.SetAttribute",
        "ORVHTML.GetPreferredHeight", "ORVHTML.SetPos"}) {
    probe::Fail(operation);
    EXPECT_EQ(ShowUnseen(AlertMode::kYesNo), AlertResult::kNotSetUp) << operation;
    probe::ClearFaults();
  }
  SetResourceInstance(ThisModule());
  EXPECT_EQ(ShowUnseen(AlertMode::kOk), AlertResult::kNotStarted) << "there is no template";
}

}  // namespace
}  // namespace vo
