#include "offers/settings/ToolbarSettingsUICtrlImpl.h"
#include "platform/host/markup/Document.h"
#include "platform/setup/UserSettings.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/user/UserSid.h"
#include "tests/support/ControlDocuments.h"
#include "tests/support/MonitorDpi.h"
#include "tests/support/PopupTest.h"
#include "tests/support/Settings.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

using standin::CLiveDocument;

constexpr wchar_t kButton[] = L"voTB_Settings";
constexpr char kSearch[] = "SafeSearchOnOffImg";
constexpr char kShare[] = "SafeShareOnOffImg";
constexpr char kNotice[] = "restart_notifytext";

TEST(SettingsAnchor, IsTheButtonOrElseTheWindowsTopEdge) {
  const auto anchor = [](std::optional<RECT> button, std::optional<RECT> window, int dpi) {
    const RECT rect = SettingsPopupAnchor(button, window, dpi);
    return std::vector{rect.left, rect.top, rect.right, rect.bottom};
  };
  constexpr RECT kAt{10, 20, 40, 50};
  constexpr RECT kWindow{5, 100, 805, 700};
  EXPECT_THAT(anchor(kAt, kWindow, 144), ElementsAre(10, 20, 40, 50));
  EXPECT_THAT(anchor(kAt, kWindow, 120), ElementsAre(10, 20, 40, 43));
  EXPECT_THAT(anchor({}, kWindow, 96), ElementsAre(5, 100, 805, 101));
  EXPECT_THAT(anchor({}, {}, 96), ElementsAre(0, 0, 0, 0));
}

using SettingsButton = HostTest;

TEST_F(SettingsButton, ThatCannotBeMadeIsNotLeftOnTheToolbar) {
  ComPtr<CToolbarSettingsUICtrlImpl> control;
  EXPECT_EQ(CToolbarSettingsUICtrlImpl::CreateInstance(control, 0, UIHost()), E_INVALIDARG);
  Host().Services().Remove<IBrowserWindow>(Window().Id());
  EXPECT_EQ(CToolbarSettingsUICtrlImpl::CreateInstance(control, Window().Id(), UIHost()), E_FAIL);
  EXPECT_FALSE(control);
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlSettings));
}

TEST_F(SettingsButton, NamesOneDocumentTwiceForEachBrowserItKnows) {
  ComPtr<CToolbarSettingsUICtrlImpl> control;
  ASSERT_EQ(CToolbarSettingsUICtrlImpl::CreateInstance(control, Window().Id(), UIHost()), S_OK);
  const std::pair<uint32_t, const wchar_t*> cases[] = {
      {0, L"ToolbarSettings.html"},
      {1, L"ToolbarSettings_FF.xul"},
      {2, L"ToolbarSettingsChrome.html"},
      {3, L""},
  };
  for (const auto& [kind, expected] : cases) {
    const ControlDocuments documents = DocumentsOf(*control, kind);
    ASSERT_EQ(documents.result, S_OK);
    EXPECT_EQ(documents.name, expected);
    EXPECT_EQ(documents.second, expected);
    if (kind < 3) EXPECT_TRUE(standin::LoadMarkup(documents.resources, documents.name)) << expected;
  }
  control->Uninitialize();
}

class SettingsPopupOnDesktop : public PopupTest {
 protected:
  SettingsPopupOnDesktop() {
    standin::SeedUserSettings();
    Start();
  }
  ~SettingsPopupOnDesktop() override { m_control->Uninitialize(); }

  void Start() {
    EXPECT_EQ(CToolbarSettingsUICtrlImpl::CreateInstance(m_control, Window().Id(), UIHost()), S_OK);
    RunPending();
  }

  CLiveDocument Open() {
    Window().ClickInToolbar(kButton);
    return ShowPendingPopup();
  }

  // Those of the pop-up's four offers that it shows.
  std::string Offered() {
    const CLiveDocument popup = Open();
    return std::string{popup.Shows(kSearch) ? "box " : ""} + (popup.Shows(kShare) ? "share " : "") +
           (popup.Shows("SearchSettingLink") ? "search " : "") +
           (popup.Shows("MainUISettingsLink") ? "passwords" : "");
  }

  static std::optional<uint32_t> Stored(const wchar_t* name) {
    return Settings().Dword(standin::UserSettingsKey(), name);
  }

  ComPtr<CToolbarSettingsUICtrlImpl> m_control;
};

TEST_F(SettingsPopupOnDesktop, OpensOnAClickAloneAndClosesWithItsControl) {
  Window().Toolbar().Raise(kToolbarFocus, kButton);
  m_control->OnElementEvent(kToolbarClick, L"voTB_Setting", nullptr, nullptr, nullptr);
  EXPECT_EQ(FindPopupWindow(), nullptr);
  m_control->OnElementEvent(kToolbarClick, L"votb_settingsIcon", nullptr, nullptr, nullptr);
  EXPECT_TRUE(ShowPendingPopup().Shows(kSearch));

  m_control->Uninitialize();
  EXPECT_EQ(FindPopupWindow(), nullptr);
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlSettings));
}

TEST_F(SettingsPopupOnDesktop, RisesAtMediumDpiOfTheBrowsersMonitorWhateverTheScreenSays) {
  const auto top = [&](int browserDpi, int screenDpi) {
    const CMonitorDpi dpi{OwnerWindowOf(Browser()), browserDpi, screenDpi};
    RECT rect{};
    GetWindowRect(Open().TopWindow(), &rect);
    return rect.top;
  };
  const LONG standard = top(96, 96);
  EXPECT_EQ(top(120, 96), standard - 7);
  EXPECT_EQ(top(96, 120), standard);
  EXPECT_EQ(top(144, 120), standard);
}

TEST_F(SettingsPopupOnDesktop, StoresEachSwitchAndAsksForARestartWhileOneIsChanged) {
  Clock().SetTime(LocalMidnight({2024, 3, 9}));
  Settings().SetString(standin::UserSettingsKey(), L"SearchBoxBornDate_IE", L"2020-01-01");
  const CLiveDocument popup = Open();
  EXPECT_FALSE(popup.Shows(kNotice));

  ASSERT_TRUE(popup.Click(kSearch));
  EXPECT_EQ(popup.Attribute(kSearch, "state"), L"0");
  EXPECT_TRUE(popup.Shows(kNotice));
  EXPECT_EQ(Stored(L"ShowSearchBox_IE"), 0U);
  EXPECT_EQ(Stored(L"SafeSearchToggleState_IE"), 1U);
  EXPECT_EQ(Stored(L"ComplianceScreenIndex_IE"), 1U);
  EXPECT_EQ(Settings().String(standin::UserSettingsKey(), L"SearchBoxBornDate_IE"), std::nullopt);

  Settings().SetDword(standin::UserSettingsKey(), L"ComplianceScreenIndex_IE", 2);
  ASSERT_TRUE(popup.Click(kSearch));
  EXPECT_FALSE(popup.Shows(kNotice));
  EXPECT_EQ(Stored(L"SafeSearchToggleState_IE"), 2U);
  EXPECT_EQ(Stored(L"ComplianceScreenIndex_IE"), 2U);
  EXPECT_EQ(Settings().String(standin::UserSettingsKey(), L"SearchBoxBornDate_IE"), L"2024-03-09");

  ASSERT_TRUE(popup.Click(kShare));
  EXPECT_EQ(Stored(L"SafeShareToggleState_IE"), 2U);
  const CLiveDocument reopened = Open();
  EXPECT_EQ(reopened.Attribute(kShare, "state"), L"1");
  EXPECT_TRUE(reopened.Shows(kNotice));
}

TEST_F(SettingsPopupOnDesktop, ASwitchThatCannotBeStoredCountsForNothing) {
  const CLiveDocument popup = Open();
  probe::Fail("qkConf.CommitKey", {.times = 1});
  ASSERT_TRUE(popup.Click(kSearch));
  EXPECT_EQ(popup.Attribute(kSearch, "state"), L"1");
  EXPECT_EQ(Stored(L"SafeSearchToggleState_IE"), std::nullopt);

  ASSERT_TRUE(popup.Click(kSearch));
  EXPECT_EQ(popup.Attribute(kSearch, "state"), L"0");
  EXPECT_TRUE(popup.Shows(kNotice));
}

TEST_F(SettingsPopupOnDesktop, LeavesOutWhatTheInstallationDoesNotOffer) {
  Settings().SetDword(kInstallOptionsKey, L"EnableKVR", 0);
  EXPECT_EQ(Offered(), "box share search ");
  Settings().SetDword(LR"(QVO\Keyvane2\Global\)" + ReadTokenUserSid(), L"KeyvaneOnOff", 1);
  EXPECT_EQ(Offered(), "box share search passwords");

  const struct {
    const wchar_t* option;
    uint32_t value;
    const char* offered;
  } cases[] = {
      {L"DisableWebwardSearchbox", 1, "share search passwords"},
      {L"ShowSafeSearchToolbarSetting", 0, "share search passwords"},
      {L"ShowDefaultSearchToolbarSetting", 0, "box share passwords"},
  };
  for (const auto& [option, value, offered] : cases) {
    Settings().SetDword(kInstallOptionsKey, option, value);
    EXPECT_EQ(Offered(), offered) << option;
    Settings().SetDword(kInstallOptionsKey, option, 1 - value);
  }

  const CUserLocale unsupported{0x0419, 203};
  EXPECT_EQ(Offered(), "share search passwords");
  Settings().DeleteValue(kInstallOptionsKey, L"DisableWebwardSearchbox");
  EXPECT_EQ(Offered(), "search passwords");
}

TEST_F(SettingsPopupOnDesktop, ItsLinksLeadToTheOtherSettings) {
  const CLiveDocument popup = Open();
  ASSERT_TRUE(popup.Click("MainUISettingsLink"));
  EXPECT_THAT(probe::Records("product-ui"),
              ElementsAre(testing::AllOf(HasSubstr(L"1:{B1000016-7F3C-4E21-9B6D-000000000016}"),
                                         HasSubstr(L"100:22"))));
  ASSERT_TRUE(popup.Click("SearchSettingLink"));
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(L"https://search.talvor.example/settings [new window]"));
  EXPECT_TRUE(popup.IsOpen());

  m_control->Uninitialize();
  UseBrowser(kBrowserTypeChrome);
  Start();
  ASSERT_TRUE(Open().Click("SearchSettingLink"));
  EXPECT_EQ(FindPopupWindow(), nullptr);
}

}  // namespace
}  // namespace vo
