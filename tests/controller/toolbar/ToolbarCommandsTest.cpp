/*
 * Feeds toolbar events to the controller as a document would and checks who acts on them. Clients
 * registered for toolbar events are asked first, in order of registration; what they leave goes to
 * the controller's own handling, such as opening help or turning web protection on. The last tests
 * check whether settings items are shown and need no controller.
 */
#include "controller/toolbar/ProtectionSettings.h"
#include "platform/html/driver/LiveDocument.h"
#include "runtime/settings/SettingsKeys.h"
#include "tests/controller/toolbar/ToolbarTest.h"

namespace vo {
namespace {

class ToolbarEvents : public ToolbarTest {
 protected:
  ToolbarEvents() { Start(); }

  BOOL Click(const wchar_t* id) {
    BOOL handled = FALSE;
    m_toolbar->OnClick(id, &handled);
    return handled;
  }

  void AddClient(const wchar_t* name, uint32_t kinds, bool takesEvents = false) {
    Register(Service(), kinds, GetModuleHandleW(nullptr),
             MakeObject<CRecordingClient>(name, takesEvents));
  }
};

TEST_F(ToolbarEvents, GoToTheClientsInTurnUntilOneTakesThem) {
  AddClient(L"a", kUIExtClientKind8);
  AddClient(L"b", kUIExtClientKind1 | kUIExtClientToolbarEvents);
  AddClient(L"c", kUIExtClientToolbarEvents, true);
  AddClient(L"d", kUIExtClientToolbarEvents);

  // Before the first event the clients get OnFirstToolbarEvent, and b, registered for two kinds,
  // gets it twice. The click then passes b, which declines, and stops at c, so d is not asked.
  // Client a did not register for toolbar events.
  EXPECT_TRUE(Click(L"lnkPrivacy"));
  EXPECT_THAT(probe::TakeRecords("client"),
              ElementsAre(L"b first", L"b first", L"c first", L"d first", L"a first",
                          L"b lnkPrivacy", L"c lnkPrivacy"));

  BOOL handled = FALSE;
  m_toolbar->OnChange(L"cbSubmission", 1, &handled);
  m_toolbar->OnElementNotify(L"note", &handled);
  m_toolbar->OnCommand(9, &handled);
  // A broadcast has no handled flag, so c cannot stop it and d hears it too.
  m_toolbar->OnElementBroadcast(L"all", 0);
  EXPECT_THAT(probe::Records("client"),
              ElementsAre(L"b cbSubmission", L"c cbSubmission", L"b note", L"c note", L"b 9",
                          L"c 9", L"b all", L"c all", L"d all"));
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
  EXPECT_THAT(probe::Records("host.SubmissionMode"), IsEmpty());
}

TEST_F(ToolbarEvents, ThatNoClientTakesAreTheControllers) {
  AddClient(L"a", kUIExtClientToolbarEvents);
  // The controller matches the id without regard to case.
  EXPECT_TRUE(Click(L"LNKPRIVACY"));
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(L"https://help.talvor.example/topics/privacy_policy"));

  BOOL handled = FALSE;
  // Value 5 reaches the host as 2 and 0 stays 0, while the change of cbOther sets no mode.
  m_toolbar->OnChange(L"cbSubmission", 5, &handled);
  m_toolbar->OnChange(L"cbSubmission", 0, &handled);
  m_toolbar->OnChange(L"cbOther", 1, &handled);
  EXPECT_THAT(probe::Records("host.SubmissionMode"), ElementsAre(L"2", L"0"));

  // These two are for states in which the toolbar is not.
  Window().SiteInformation().SetVerdict(VerdictNamed("engine-error"));
  EXPECT_TRUE(Click(L"lnkTurnWPOn"));
  EXPECT_TRUE(Click(L"lnkTroubleshoot"));
  EXPECT_THAT(probe::Records("password-prompt"), IsEmpty());
  EXPECT_THAT(probe::Records("error"), IsEmpty());
}

TEST_F(ToolbarEvents, OpenHelpInTheViewerWhenItHasNoAddress) {
  // With times = 1 just the first call fails. Help then goes out as a user command instead of a
  // navigation.
  probe::Fail("qkPipe.SendCommand", {.times = 1});
  Click(L"lnkPrivacy");
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
  EXPECT_THAT(probe::Records("user-command"), ElementsAre(testing::StartsWith(L"{0:5,")));
}

TEST_F(ToolbarEvents, ReportTheErrorThatTheEngineNames) {
  // The link reports in this state; the test for unclaimed events shows it silent in another. The
  // verdict must also carry an event id, or there is nothing to report.
  Rate(kRatingEngineError);
  Window().SiteInformation().SetVerdict(
      {.level = kLevelEngineError, .fraudLevel = kLevelEngineError});
  Click(L"lnkTroubleshoot");
  EXPECT_THAT(probe::Records("error"), IsEmpty());

  Window().SiteInformation().SetVerdict({.level = kLevelEngineError, .errorEventId = 4711});
  Click(L"lnkTroubleshoot");
  EXPECT_THAT(probe::Records("error"),
              ElementsAre(L"0x80004005 kind 1 id RatingEngine module 4711 on request"));
}

class WebProtectionLinkOnDesktop : public ToolbarEvents {
 protected:
  WebProtectionLinkOnDesktop() {
    Settings().SetDword(kWebProtectionKey, kEnabledValue, 0);
    Rate(kRatingProtectionOff);
  }

  // What the user was told; empty when nothing.
  std::wstring TurnOn() {
    std::wstring notice;
    // The watcher must exist before the click, because the notice is read as soon as OnClick
    // returns and the dialog has to be answered by then.
    const standin::CWhenShown alert{L"ALERTDLG", [&](const standin::CLiveDocument& dialog) {
                                      notice = dialog.Text("alert_title") + L": " +
                                               dialog.Text("alert_brief_description");
                                      EXPECT_TRUE(dialog.Click("btn_ok"));
                                    }};
    Click(L"lnkTurnWPOn");
    return notice;
  }
};

TEST_F(WebProtectionLinkOnDesktop, AnnouncesOnlyWhatWorked) {
  // These are steps that can fail, from the password prompt to the commit. After a failure the
  // setting must still read 0 and no notice may appear.
  const std::pair<const char*, HRESULT> obstacles[] = {{"kxCred.PromptPassword", E_ABORT},
                                                       {"kxCred.PromptPassword", E_ACCESSDENIED},
                                                       {"qkConf.OpenKey", E_FAIL},
                                                       {"qkConf.SetDword", E_FAIL},
                                                       {"qkConf.CommitKey", E_FAIL}};
  for (const auto& [operation, result] : obstacles) {
    SCOPED_TRACE(operation);
    probe::Fail(operation, {.result = result});
    EXPECT_EQ(TurnOn(), L"");
    EXPECT_EQ(Settings().Dword(kWebProtectionKey, kEnabledValue), 0U);
    probe::ClearFaults();
  }

  // The same link works once the faults are gone, so the failed attempts leave nothing behind that
  // blocks it.
  EXPECT_THAT(TurnOn(), testing::StartsWith(L"Web protection: Web protection is on."));
  EXPECT_EQ(Settings().Dword(kWebProtectionKey, kEnabledValue), 1U);
}

using SettingsItems = ProductTest;

TEST_F(SettingsItems, TakeOverTheInstallersChoiceOnce) {
  Settings().CreateKey(kToolbarKey);
  // The toolbar key exists but has no ShowSettingsItems yet, so the installer's 0 decides and is
  // copied there.
  Settings().SetDword(kInstallOptionsKey, L"ShowSettingsItemsInToolbar", 0);
  EXPECT_FALSE(ShouldShowSettingsItems());
  EXPECT_EQ(Settings().Dword(kToolbarKey, L"ShowSettingsItems"), 0U);

  Settings().SetDword(kToolbarKey, L"ShowSettingsItems", 1);
  EXPECT_FALSE(ShouldShowSettingsItems());
}

TEST_F(SettingsItems, AreShownWhenTheSwitchCannotBeRead) {
  Settings().SetDword(kToolbarKey, L"ShowSettingsItems", 0);
  // The stored 0 would hide the items, so true can come just from the failed read. The failure
  // must not overwrite the 0 either.
  probe::Fail("qkConf.GetDword");
  EXPECT_TRUE(ShouldShowSettingsItems());
  EXPECT_EQ(Settings().Dword(kToolbarKey, L"ShowSettingsItems"), 0U);
}

}  // namespace
}  // namespace vo
