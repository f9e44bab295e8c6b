#include <thread>

#include "tests/guarantee/GuaranteeTest.h"

namespace vo {
namespace {

class GuaranteeDialogsOnDesktop : public GuaranteePagesTest {
 protected:
  void AcceptOffer(const char* thenClick) {
    const CWhenShown answer = ClickInDialog(thenClick);
    ASSERT_TRUE(OpenByClick().Click("AllowBGX"));
    ASSERT_TRUE(answer.HasRun());
  }

  void Purchase(const std::wstring& guaranteeId = L"TG-1") {
    Window().Toolbar().SendExtensionMessage(L"GUARANTEE", guaranteeId);
  }
};

std::wstring ClipboardText() {
  if (!OpenClipboard(nullptr)) return L"";
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::wstring text{ViewOf(static_cast<const wchar_t*>(GlobalLock(data)))};
  GlobalUnlock(data);
  CloseClipboard();
  return text;
}

TEST_F(GuaranteeDialogsOnDesktop, AcceptingWhileSignedInNeedsNoDialogAndForgetsEarlierAnswers) {
  for (const wchar_t* name : {L"BGX_Offer_Remind_Me_Later_clicked_count",
                              L"BGX_SS_Offer_Status_Chrome", L"BGX_FeatureState_Chrome"}) {
    Settings().SetDword(kValuesKey, name, 2);
  }
  SignIn();
  ASSERT_TRUE(OpenByClick().Click("AllowBGX"));
  EXPECT_EQ(StoredValues(), ValuesAfterSwitching(L"1", L"id-1", L"ada@mail.example"));
  EXPECT_EQ(TakePings(), L"A=2 B=1 E=1 A=2");
  EXPECT_TRUE(ShowsEnableSuccess());
}

TEST_F(GuaranteeDialogsOnDesktop, TheSignInCanBeCancelledOrSkipped) {
  AcceptOffer("CloseDialog");
  EXPECT_THAT(StoredValues(), IsEmpty());
  EXPECT_EQ(TakePings(), L"A=2 B=1");
  EXPECT_FALSE(FindPopupWindow());

  AcceptOffer("SkipLogin");
  EXPECT_EQ(StoredValues(), ValuesAfterSwitching(L"1"));
  EXPECT_EQ(TakePings(), L"A=2 B=1 E=1 A=2 E=1 A=2");
  EXPECT_TRUE(ShowsEnableSuccess());
}

TEST_F(GuaranteeDialogsOnDesktop, ASignInThatWasBegunHereTurnsTheFeatureOnOnce) {
  SignIn();
  AnnounceSignIn();
  Features().SetBool(FEATID_Account, kAccountSignedIn, false);
  AcceptOffer("DoLogin");
  EXPECT_THAT(probe::Records("profile-server"), ElementsAre(L"StartSignIn"));
  AnnounceSignIn();
  EXPECT_THAT(StoredValues(), IsEmpty());

  SignIn();
  std::jthread{AnnounceSignIn}.join();
  EXPECT_EQ(StoredValues(), ValuesAfterSwitching(L"1", L"id-1", L"ada@mail.example"));
  RunPending();
  EXPECT_TRUE(ShowsEnableSuccess());

  Settings().DeleteKey(kValuesKey);
  AnnounceSignIn();
  EXPECT_THAT(StoredValues(), IsEmpty());
}

TEST_F(GuaranteeDialogsOnDesktop, TheWindowStopsWhileSignInEventsComeFromAnotherThread) {
  AcceptOffer("DoLogin");
  std::atomic<int> sent = 0;
  std::jthread bus{[&](const std::stop_token& stop) {
    ComPtr<IQkBusProvider> provider;
    ComPtr<IQkEventSender> sender;
    ASSERT_HRESULT_SUCCEEDED(CreateGlobalEventProvider(provider));
    ASSERT_EQ(provider->GetEventSender(sender.Put()), S_OK);
    for (; !stop.stop_requested(); ++sent) {
      ComPtr<IQkBusEvent> event;
      ASSERT_EQ(sender->CreateBusEvent(GetSessionGuid(), kBusEventGlobal, nullptr, event.Put()),
                S_OK);
      sender->Send(event.Get());
    }
  }};
  const auto awaitEvents = [&] {
    const int enough = sent + 3;
    while (sent < enough) std::this_thread::yield();
  };
  awaitEvents();
  m_control->Uninitialize();
  // The bus lets a window go only once no event is inside it.
  for (int window = 0; window < 20; ++window) {
    Restart();
    awaitEvents();
    m_control->Uninitialize();
  }
  SignIn();
  awaitEvents();
  bus.request_stop();
  bus.join();

  RunPending();
  EXPECT_THAT(StoredValues(), IsEmpty());
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_EQ(LiveObjectCount(), 1U);
}

TEST_F(GuaranteeDialogsOnDesktop, AStepThatFailsLeavesTheDialogOpen) {
  const CWhenShown answer{L"#Login", [](const CLiveDocument& dialog) {
                            probe::Fail("qkConf.SetDword");
                            probe::Fail("qkPipe.");
                            EXPECT_TRUE(dialog.Click("SkipLogin"));
                            EXPECT_TRUE(dialog.Click("DoLogin"));
                            probe::ClearFaults();
                            EXPECT_TRUE(dialog.Click("CloseDialog"));
                          }};
  ASSERT_TRUE(OpenByClick().Click("AllowBGX"));
  EXPECT_TRUE(answer.HasRun());
  SignIn();
  AnnounceSignIn();
  EXPECT_THAT(StoredValues(), IsEmpty());
}

TEST_F(GuaranteeDialogsOnDesktop, TurningOffHasToBeConfirmed) {
  SignIn();
  StoreEnabled(L"id-1", L"ada@mail.example");
  const Values enabled = StoredValues();
  const struct {
    const char* answer;
    const char* acknowledgement;
    const wchar_t* pings;
    size_t claims;
  } rows[] = {
      {"CancelDisable", nullptr, L"F=3 F=1", 0},
      {"CloseDialog", nullptr, L"F=1", 0},
      {"ClaimURL", nullptr, L"F=1", 1},
      {"ConfirmDisable", "Done", L"F=2 F=1", 0},
      {"ConfirmDisable", "futureClaimURL", L"F=2 F=1", 1},
  };
  for (const auto& [answer, acknowledgement, pings, claims] : rows) {
    SCOPED_TRACE(answer);
    StoreEnabled(L"id-1", L"ada@mail.example");
    const CWhenShown question = ClickInDialog(answer);
    const CWhenShown notice = ClickInDialog(acknowledgement ? acknowledgement : "Done");
    ASSERT_TRUE(OpenByClick().Click("DisableBGX"));
    EXPECT_EQ(notice.HasRun(), acknowledgement != nullptr);
    EXPECT_EQ(StoredValues(), acknowledgement ? ValuesAfterSwitching(L"0") : enabled);
    EXPECT_EQ(TakePings(), pings);
    EXPECT_EQ(
        probe::TakeRecords("host.Navigate"),
        std::vector<std::wstring>(claims, L"https://guarantee.talvor.example/claim [new window]"));
  }
}

TEST_F(GuaranteeDialogsOnDesktop, AClickActsOnceSoAFailedStepIsNotTriedAgainBehindTheUsersBack) {
  SignIn();
  StoreEnabled(L"id-1", L"ada@mail.example");
  const Values enabled = StoredValues();
  const CWhenShown question{L"#Disable", [](const CLiveDocument& dialog) {
                              probe::Fail("qkConf.SetDword", {.times = 1});
                              EXPECT_TRUE(dialog.Click("ConfirmDisable"));
                              EXPECT_TRUE(dialog.IsOpen());
                            }};
  const CWhenShown notice = ClickInDialog("Done");
  ASSERT_TRUE(OpenByClick().Click("DisableBGX"));
  EXPECT_TRUE(question.HasRun());
  EXPECT_FALSE(notice.HasRun());
  EXPECT_EQ(StoredValues(), enabled);
  EXPECT_EQ(TakePings(), L"F=1");
}

TEST_F(GuaranteeDialogsOnDesktop, AStateThatCannotBeReadAfterTheQuestionIsNotTakenForOff) {
  StoreEnabled();
  const Values enabled = StoredValues();
  const CWhenShown question{L"#Disable", [](const CLiveDocument& dialog) {
                              probe::Fail("qkConf.GetDword");
                              EXPECT_TRUE(dialog.Click("CancelDisable"));
                            }};
  const CWhenShown notice = ClickInDialog("Done");
  ASSERT_TRUE(OpenByClick().Click("DisableBGX"));
  probe::ClearFaults();
  EXPECT_TRUE(question.HasRun());
  EXPECT_FALSE(notice.HasRun()) << "the user was told that it is off";
  EXPECT_EQ(TakePings(), L"F=3 F=1");
  EXPECT_EQ(StoredValues(), enabled);
}

TEST_F(GuaranteeDialogsOnDesktop, ActionsAreMatchedWithoutRegardToCase) {
  StoreEnabled();
  const CWhenShown question{
      L"#Disable", [](const CLiveDocument& dialog) {
        dialog.Element("ConfirmDisable")->SetAttribute("action", L"DISABLEbgx");
        EXPECT_TRUE(dialog.Click("ConfirmDisable"));
      }};
  const CWhenShown notice{L"#DisableSuccess", [](const CLiveDocument& dialog) {
                            dialog.Element("Done")->SetAttribute("action", L"Close");
                            EXPECT_TRUE(dialog.Click("Done"));
                          }};
  const CLiveDocument tile = OpenByClick();
  tile.Element("DisableBGX")->SetAttribute("action", L"disablebgx");
  ASSERT_TRUE(tile.Click("DisableBGX"));
  EXPECT_TRUE(notice.HasRun());
  EXPECT_EQ(StoredValues(), ValuesAfterSwitching(L"0"));
  EXPECT_EQ(TakePings(), L"F=2 F=1");

  SignIn();
  const CLiveDocument offer = OpenByClick();
  offer.Element("AllowBGX")->SetAttribute("action", L"allowbgx");
  ASSERT_TRUE(offer.Click("AllowBGX"));
  EXPECT_EQ(StoredValues(), ValuesAfterSwitching(L"1", L"id-1", L"ada@mail.example"));
}

TEST_F(GuaranteeDialogsOnDesktop, AClaimLinkWithAnActionOpensTheClaimPageAndThenActs) {
  StoreEnabled();
  const Values enabled = StoredValues();
  const CWhenShown question{L"#Disable", [](const CLiveDocument& dialog) {
                              dialog.Element("ClaimURL")->SetAttribute("action", L"cancelDisable");
                              EXPECT_TRUE(dialog.Click("ClaimURL"));
                            }};
  ASSERT_TRUE(OpenByClick().Click("DisableBGX"));
  EXPECT_TRUE(question.HasRun());
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(L"https://guarantee.talvor.example/claim [new window]"));
  EXPECT_EQ(TakePings(), L"F=3 F=1");
  EXPECT_EQ(StoredValues(), enabled);
}

TEST_F(GuaranteeDialogsOnDesktop, AClaimLinkOfItsOwnOpensTheClaimPageAndClosesTheQuestion) {
  StoreEnabled();
  const Values enabled = StoredValues();
  const CWhenShown question{
      L"#Disable", [](const CLiveDocument& dialog) { EXPECT_TRUE(dialog.Click("ClaimURL")); }};
  ASSERT_TRUE(OpenByClick().Click("DisableBGX"));
  EXPECT_TRUE(question.HasRun());
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(L"https://guarantee.talvor.example/claim [new window]"));
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"element has no action")));
  EXPECT_EQ(TakePings(), L"F=1");
  EXPECT_EQ(StoredValues(), enabled);
}

TEST_F(GuaranteeDialogsOnDesktop, APurchasesIdIsShownAndCopiedAsPlainText) {
  const std::wstring id = L"<a id=\"x\">TG-1</a> &amp; \u00E9\u20AC\U0001F600";
  StoreEnabled(L"id-1", L"ada@mail.example");
  // The engine refuses the browser's window as the owner, so this is the second try.
  probe::Fail("ORVHTML.DoModal", {.result = E_ACCESSDENIED, .times = 1});
  const CWhenShown record{L"PurchaseRecordSuccess", [&](const CLiveDocument& dialog) {
                            EXPECT_EQ(dialog.Text("GuaranteeId"), id);
                            EXPECT_FALSE(dialog.Shows("signin"));
                            EXPECT_TRUE(dialog.Click("copyGuarantee"));
                            EXPECT_TRUE(dialog.Click("closebtn"));
                          }};
  Purchase(id);
  EXPECT_EQ(ClipboardText(), id);
  EXPECT_EQ(TakePings(), L"G=1");
  EXPECT_EQ(probe::CallCount("ORVHTML.SetText"), 0U) << "the id goes in as UTF-8";
}

TEST_F(GuaranteeDialogsOnDesktop, APurchaseCountsAsRegisteredOnlyWithTheWholeStoredAccount) {
  const struct {
    const wchar_t* id;
    const wchar_t* email;
    bool registered;
  } accounts[] = {
      {L"id-1", L"ada@mail.example", true},
      {L"", L"ada@mail.example", false},
      {L"id-1", L"", false},
  };
  for (const auto& [id, email, registered] : accounts) {
    SCOPED_TRACE(email);
    StoreEnabled(id, email);
    const CWhenShown record{L"PurchaseRecordSuccess", [&](const CLiveDocument& dialog) {
                              EXPECT_EQ(dialog.Shows("signin"), !registered);
                              EXPECT_TRUE(dialog.Click("closebtn"));
                            }};
    const CWhenShown reminder = ClickInDialog("CloseDialog");
    Purchase();
    EXPECT_TRUE(record.HasRun());
    EXPECT_EQ(reminder.HasRun(), !registered);
    EXPECT_EQ(TakePings(), L"G=1");
  }
}

TEST_F(GuaranteeDialogsOnDesktop, APurchaseWithoutAnAccountAsksTwiceToSignIn) {
  const Values withAccount = ValuesAfterSwitching(L"1", L"id-1", L"ada@mail.example");
  const struct {
    bool signedIn;
    const char* first;
    const char* second;
    Values values;
    size_t signIns;
  } rows[] = {
      {false, "closebtn", "CloseDialog", {}, 0},
      {false, "closebtn", "SkipAfterPurchase", ValuesAfterSwitching(L"1"), 0},
      {false, "closebtn", "LoginAfterPurchase", {}, 1},
      {false, "signin", nullptr, {}, 1},
      {true, "closebtn", "LoginAfterPurchase", withAccount, 0},
      {true, "signin", nullptr, withAccount, 0},
  };
  for (const auto& [signedIn, first, second, values, signIns] : rows) {
    SCOPED_TRACE(second ? second : first);
    m_control->ClosePopup();
    Settings().DeleteKey(kValuesKey);
    if (signedIn) SignIn();
    const CWhenShown record = ClickInDialog(first);
    const CWhenShown reminder = ClickInDialog(second ? second : "CloseDialog");
    Purchase();
    EXPECT_EQ(reminder.HasRun(), second != nullptr);
    EXPECT_EQ(StoredValues(), values);
    EXPECT_EQ(probe::TakeRecords("profile-server").size(), signIns);
    EXPECT_EQ(TakePings(), values.empty() ? L"G=1" : L"E=1 G=1");
    EXPECT_EQ(ShowsEnableSuccess(), !values.empty());
  }
}

TEST_F(GuaranteeDialogsOnDesktop, NothingFollowsADialogWhoseWindowHasStopped) {
  const CWhenShown record{L"PurchaseRecordSuccess", [&](const CLiveDocument& dialog) {
                            m_control->Uninitialize();
                            EXPECT_TRUE(dialog.Click("closebtn"));
                          }};
  const CWhenShown reminder = ClickInDialog("CloseDialog");
  Purchase();
  EXPECT_TRUE(record.HasRun());
  EXPECT_FALSE(reminder.HasRun());
}

}  // namespace
}  // namespace vo
