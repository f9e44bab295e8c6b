#include "htmlui/WindowQueries.h"
#include "htmlui/dialog/Alert.h"
#include "support/Files.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/Popups.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;
using standin::PressKey;

// Runs an action once, from inside whichever message loop is running, on the first visible dialog
// that the window owns. A dialog that the action leaves open is asked to close.
class CWhenDialogShown {
 public:
  CWhenDialogShown(HWND owner, std::function<void(HWND)> action)
      : m_owner{owner},
        m_action{std::move(action)},
        m_timerWindow{CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      nullptr, nullptr)} {
    SetTimer(m_timerWindow, reinterpret_cast<UINT_PTR>(this), 20, OnTimer);
  }
  CWhenDialogShown(const CWhenDialogShown&) = delete;
  CWhenDialogShown& operator=(const CWhenDialogShown&) = delete;
  ~CWhenDialogShown() { DestroyWindow(m_timerWindow); }

  [[nodiscard]] bool HasRun() const { return m_hasRun; }

 private:
  static void CALLBACK OnTimer(HWND window, UINT, UINT_PTR self, DWORD) {
    auto& waiter = *reinterpret_cast<CWhenDialogShown*>(self);
    HWND dialog = FindWindowExW(nullptr, nullptr, L"#32770", nullptr);
    while (dialog && (GetWindow(dialog, GW_OWNER) != waiter.m_owner || !IsWindowVisible(dialog))) {
      dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr);
    }
    if (!dialog) return;
    KillTimer(window, self);
    waiter.m_hasRun = true;
    waiter.m_action(dialog);
    if (IsWindow(dialog)) PostMessageW(dialog, WM_CLOSE, 0, 0);
  }

  HWND m_owner;
  std::function<void(HWND)> m_action;
  HWND m_timerWindow;
  bool m_hasRun = false;
};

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

TEST_F(AlertOnDesktop, ANoticeWithoutItsDocumentIsAPlainWindowThatClosingEnds) {
  probe::Fail("qkBase.FindLocalizedFile");
  const CWhenDialogShown whenShown{m_browser.Top(), [&](HWND dialog) {
                                     EXPECT_FALSE(IsWindowEnabled(m_browser.Top()));
                                     SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                                     EXPECT_FALSE(IsWindowVisible(dialog));
                                   }};
  EXPECT_EQ(ShowAlert(m_browser.Top(), L"Unsafe.", L"Talvor", L"Take care", AlertMode::kOk),
            AlertResult::kClosed);
  EXPECT_TRUE(whenShown.HasRun());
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

TEST_F(AlertOnDesktop, OneThatCannotBeMadeSaysSoInTheLastError) {
  SetLastError(ERROR_SUCCESS);
  DWORD error = ERROR_SUCCESS;
  AlertResult result = AlertResult::kNotSetUp;
  {
    const CAllocationFault fault;
    result = ShowAlert(m_browser.Top(), L"This site is unsafe.", L"Talvor", L"Take care",
                       AlertMode::kOk);
    error = GetLastError();
  }
  EXPECT_EQ(result, AlertResult::kNotStarted);
  EXPECT_EQ(error, DWORD{ERROR_NOT_ENOUGH_MEMORY});
}

}  // namespace
}  // namespace vo
