/*
 * Drives a toolbar controller through the ToolbarTest fixture and checks the button's markup, the
 * navigation records and the returned codes. A test starts the controller, queues a rating with
 * SetState and lets RunPending carry it to the document; Rate does both steps. Later tests cover
 * start-up with its failures, the remembered browser and the filter for repeated clicks. Failures
 * are injected through probe, and effects are read back from its records.
 */
#include "tests/controller/toolbar/ToolbarTest.h"
#include "tests/support/ControlDocuments.h"

namespace vo {
namespace {

using RatingButton = ToolbarTest;

TEST_F(RatingButton, ShowsEveryStateWithItsClassTextTooltipAndHelp) {
  struct Look {
    const wchar_t* statusClass;
    UINT text;
    UINT tooltip;
    const wchar_t* help;
  };
  // The row index is the state's number, so the rows must keep the order of RatingState. Row 3,
  // for example, expects the class voTB_Status_TAuth, text 5551 and tooltip 6001.
  const Look looks[kRatingStateCount] = {
      {L"Green", 5551, 6000, L"Toolbar_OK"},
      {L"Green", 5551, 6014, L"Toolbar_OK"},
      {L"Gray", 5556, 6015, L"TOMN_Identity_Protection_unknown_site_VJ"},
      {L"TAuth", 5551, 6001, L"Toolbar_trusted"},
      {L"TSecured", 5554, 6020, L"Toolbar_trusted"},
      {L"Green", 5551, 6007, L"TOMN_Identity_Protection_safe_site_VJ"},
      {L"Green", 5551, 6008, L"TOMN_Identity_Protection_safe_site_VJ"},
      {L"Warn", 5555, 6009, L"TOMN_ID_browse_with_caution_VJ"},
      {L"Warn", 5555, 6010, L"TOMN_Identity_Protection_risk_detected_VJ"},
      {L"Red", 5553, 6002, L"Toolbar_suspicious"},
      {L"Red", 5553, 6003, L"Toolbar_bad"},
      {L"Red", 5553, 6011, L"TOMN_Identity_Protection_unsafe_site_VJ"},
      {L"Red", 5553, 6012, L"TOMN_Identity_Protection_risk_detected_VJ"},
      {L"Warn", 5555, 6000, L"Toolbar_OK"},
      {L"Warn", 5555, 6012, L"TOMN_ID_browse_with_caution_VJ"},
      {L"Warn", 5555, 6013, L"TOMN_Identity_Protection_risk_detected_VJ"},
      {L"Red", 5553, 6016, L"Unsafe_Site_BrowserWarn_ZUK"},
      {L"PageBadShopBad", 5551, 6019, L"Unsafe_Site_BrowserBad_ShopBad_ZUK"},
      {L"Red", 5553, 6017, L"Unsafe_Site_BrowserWarn_ZUK"},
      {L"PageBadShopBad", 5551, 6018, L"Unsafe_Site_BrowserWarn_ShopBad_ZUK"},
      {L"Green", 5551, 6000, L"Toolbar_OK"},
      {L"Gray", 5556, 6004, L"Toolbar_ZPF_off"},
      {L"Gray", 5556, 6005, L"toolbar_engine_error"},
  };
  Start();
  for (uint32_t state = 0; const Look& look : looks) {
    SCOPED_TRACE(state);
    Rate(RatingState{state++});
    // Both sides below load the same string, so if it were missing, two empty texts would match
    // and prove nothing.
    ASSERT_FALSE(LoadInstanceString(look.text).empty() || LoadInstanceString(look.tooltip).empty());
    EXPECT_EQ(ButtonAttribute(L"voRating"), std::wstring{L"voTB_Status_"} + look.statusClass);
    EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), LoadInstanceString(look.text));
    EXPECT_EQ(ButtonAttribute(L"title"), LoadInstanceString(look.tooltip));

    // The help topic follows the state just shown. TakeRecords empties the list, so the next round
    // sees just its own navigation.
    BOOL handled = FALSE;
    m_toolbar->OnClick(L"lnkHelp", &handled);
    EXPECT_THAT(probe::TakeRecords("host.Navigate"),
                ElementsAre(std::wstring{L"https://help.talvor.example/topics/"} + look.help));
  }
}

TEST_F(RatingButton, PutsTheTooltipWhereEachBrowserLooksForIt) {
  const std::wstring tooltip = L"This page is a known fraud.";

  // In Firefox the tooltip is the value of a separate element, and the button itself must have no
  // title.
  StartIn(kBrowserTypeFirefox);
  Rate(kRatingKnownBad);
  EXPECT_EQ(Toolbar().Attribute(L"voTB_MenuButtonTooltip", L"value"), tooltip);
  EXPECT_EQ(ButtonAttribute(L"title"), std::nullopt);
  EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), L"Unsafe");

  // In Chrome one element carries both, the tooltip as default_title and the status class as
  // default_icon.
  StartIn(kBrowserTypeChrome);
  Rate(kRatingKnownBad);
  EXPECT_EQ(Toolbar().Attribute(L"BROWSER_ACTION_UIELEMENT", L"default_title"), tooltip);
  EXPECT_EQ(Toolbar().Attribute(L"BROWSER_ACTION_UIELEMENT", L"default_icon"), L"voTB_Status_Red");
}

TEST_F(RatingButton, NamesDocumentsThatItsModuleHas) {
  const std::tuple<uint32_t, const wchar_t*, const wchar_t*> cases[] = {
      {0, L"VOTOOLBAR.HTML", L"VOTOOLBAR_SF.HTML"},
      {1, L"VOTOOLBAR.XUL", L"VOTOOLBAR.XUL"},
      {2, L"VOTOOLBARCHROME.HTML", L"VOTOOLBARCHROME.HTML"},
      {3, L"VOTOOLBAR.XUL", L"VOTOOLBAR.XUL"},
  };
  for (const auto& [kind, expected, expectedSecond] : cases) {
    // The controller is not started here: it can name its documents before Initialize. The two
    // names differ for kind 0 and are the same in the other rows.
    const ControlDocuments documents = DocumentsOf(*m_toolbar, kind);
    ASSERT_EQ(documents.result, S_OK);
    EXPECT_EQ(documents.name, expected);
    EXPECT_EQ(documents.second, expectedSecond);
    EXPECT_TRUE(standin::LoadMarkup(documents.resources, documents.second));
  }
}

TEST_F(RatingButton, ChangesOnlyWhenTheHostCallsBack) {
  Start();
  // SetState just queues the change. Until RunPending delivers the callback, GetCurrentState and
  // the button keep the old rating.
  m_toolbar->SetState(kRatingKnownBad, {});
  RatingState state{};
  m_toolbar->GetCurrentState(state);
  EXPECT_EQ(state, kRatingSafe);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Green");

  RunPending();
  m_toolbar->GetCurrentState(state);
  EXPECT_EQ(state, kRatingKnownBad);
}

TEST_F(RatingButton, ShowsTheNewestRatingInAReloadedDocument) {
  Start();
  Rate(kRatingCaution);
  Window().Toolbar().ReloadDocuments();
  RunPending();
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Warn");

  // Here the reload comes between SetState and its callback, and the queued rating must win over
  // the one shown before.
  m_toolbar->SetState(kRatingKnownBad, {});
  Window().Toolbar().ReloadDocuments();
  RunPending();
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Red");
}

TEST_F(RatingButton, TakesAClientsLookForAState) {
  Start();
  const UIExtClientId id = Register(Service(), kUIExtClientKind1);
  const auto restyle = [&](RatingState state, ToolbarStatusKind kind, const wchar_t* text) {
    const HRESULT result = Service().SetToolbarStatus(id, state, kind, text, nullptr, nullptr);
    RunPending();
    return result;
  };

  // Null text leaves the state's own text in place, and kStatusUnchanged below keeps the class
  // from this call, so class and text can be replaced separately.
  EXPECT_EQ(restyle(kRatingSafe, kStatusAuthenticated, nullptr), S_OK);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_TAuth");
  EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), L"Safe");
  restyle(kRatingSafe, kStatusUnchanged, L"Fine");
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_TAuth");
  EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), L"Fine");

  // The state shown is still kRatingSafe, so a look for kRatingCaution must not touch the button
  // yet. Once that state is shown, kind 7, which has no class, leaves voRating empty.
  restyle(kRatingCaution, ToolbarStatusKind{7}, nullptr);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_TAuth");
  Rate(kRatingCaution);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"");

  // Restyling the state that is on its way out must not bring it back.
  m_toolbar->SetState(kRatingKnownBad, {});
  restyle(kRatingCaution, kStatusGreen, nullptr);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Red");

  // State 23 is one past the last row of the table of looks, and id + 1 was not handed out here.
  // The two are refused with different codes.
  EXPECT_EQ(restyle(RatingState{23}, kStatusRed, nullptr), E_FAIL);
  EXPECT_EQ(Service().SetToolbarStatus(id + 1, kRatingSafe, kStatusRed, nullptr, nullptr, nullptr),
            E_INVALIDARG);
}

using ToolbarLifeCycle = ToolbarTest;

TEST_F(ToolbarLifeCycle, JoinsTheHostAndLeavesItAgain) {
  Start();
  EXPECT_THAT(probe::Records("host.ToolbarName"), ElementsAre(L"Talvor Toolbar"));
  EXPECT_THAT(probe::Records("host.ControlText"), ElementsAre(L"Site rating"));
  EXPECT_TRUE(Window().Toolbar().HasControl(kControlSiteRating));
  EXPECT_TRUE(Host().Services().Find<IUIExtensionSrvc>(Window().Id()));

  // The fixture's destructor calls Uninitialize again, so the controller has to tolerate a second
  // call.
  m_toolbar->Uninitialize();
  RatingState state{};
  EXPECT_EQ(m_toolbar->SetState(kRatingSafe, {}), E_FAIL);
  EXPECT_EQ(m_toolbar->GetCurrentState(state), E_FAIL);
  EXPECT_EQ(m_toolbar->OpenSiteReport(kPageUrl, true), E_FAIL);
  EXPECT_EQ(m_toolbar->ShowStatusPaneTimed(), E_FAIL);
  EXPECT_EQ(m_toolbar->ShowResourceAlert({.descriptionId = 5004}), AlertResult::kNotSetUp);
}

TEST_F(ToolbarLifeCycle, RefusesToStartWithoutItsArguments) {
  // The window id and the host are both missing here, and the window id decides the answer. A
  // missing host alone gives E_FAIL, as the last call shows.
  EXPECT_EQ(m_toolbar->Initialize(this, kNoWindowId, nullptr), E_INVALIDARG);
  EXPECT_EQ(m_toolbar->Initialize(nullptr, 1, UIHost()), E_INVALIDARG);
  EXPECT_EQ(m_toolbar->Initialize(this, 1, nullptr), E_FAIL);
}

TEST_F(ToolbarLifeCycle, AnswersAFailedStepAndReportsThoseThatTheUserIsToldOf) {
  struct Case {
    const char* operation;
    uint32_t skip;
    HRESULT answer;
    size_t reports;
  };
  // skip is the number of calls let through before the fault. With skip 1 the second
  // GetWindowService call fails, which gives the same answer as the first but no report. A failed
  // RegisterWindowService is reported, yet start-up succeeds.
  const Case cases[] = {
      {"host.GetWindowService", 0, E_ABORT, 1},  // the browser
      {"host.GetWindowService", 1, E_ABORT, 0},  // the toolbar document
      {"host.RegisterControl", 0, E_ABORT, 1},
      {"host.SetControlText", 0, E_ABORT, 1},
      {"host.RegisterWindowService", 0, S_OK, 1},
      {"host.GetBrowserType", 0, E_FAIL, 0},  // the search provider
      {"host.SubscribeStates", 1, E_ABORT, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.operation);
    probe::Fail(each.operation, {.result = E_ABORT, .skip = each.skip});
    EXPECT_EQ(m_toolbar->Initialize(this, Window().Id(), UIHost()), each.answer);
    EXPECT_EQ(probe::TakeRecords("error").size(), each.reports);
    // The faults go first so that Uninitialize runs undisturbed. The same controller is then
    // initialized again for the next case.
    probe::ClearFaults();
    m_toolbar->Uninitialize();
  }
}

TEST_F(ToolbarLifeCycle, AsksForTheBrowserUntilItIsKnown) {
  Start();
  Host().Profile().type = kBrowserTypeUnknown;
  // An unknown browser is not remembered, so the next call asks again. The first known one is
  // kept: Chrome stays although the profile then says Firefox.
  EXPECT_EQ(m_toolbar->GetBrowserType(), kBrowserTypeUnknown);
  Host().Profile().type = kBrowserTypeChrome;
  EXPECT_EQ(m_toolbar->GetBrowserType(), kBrowserTypeChrome);
  Host().Profile().type = kBrowserTypeFirefox;
  EXPECT_EQ(m_toolbar->GetBrowserType(), kBrowserTypeChrome);
}

TEST(RepeatClickFilter, CountsADoubleClickOnce) {
  CRepeatClickFilter clicks;
  // Ids are compared without regard to case. The click at 499 is dropped, which also ends the
  // wait, so another at the same time counts. From 499 to 999 is 500, which is long enough, and a
  // different id need not wait.
  EXPECT_TRUE(clicks.Accept(L"button", 0));
  EXPECT_FALSE(clicks.Accept(L"BUTTON", 499));
  EXPECT_TRUE(clicks.Accept(L"button", 499));
  EXPECT_TRUE(clicks.Accept(L"button", 999));
  EXPECT_TRUE(clicks.Accept(L"other", 1000));
}

}  // namespace
}  // namespace vo
