#include <functional>

#include "controller/display/StateMgr.h"
#include "platform/host/markup/Node.h"
#include "tests/controller/toolbar/ToolbarTest.h"

namespace vo {
namespace {

class CDetails final : public CObject<ISiteRatingDetails> {};

// The controller is there only to have the toolbar's document loaded.
class StateMgr : public ToolbarTest {
 protected:
  StateMgr() {
    Start();
    CStateMgr::CreateInstance(m_manager, &Window().Toolbar(), Window().Id(), UIHost());
  }
  ~StateMgr() override { m_manager->Shutdown(); }

  // Answers whether the document was written.
  bool Deliver(RatingState state, CStateMgr::Write write) {
    const uint32_t before = probe::CallCount("host.RefreshToolbarElement");
    m_manager->PostState({state}, write);
    RunPending();
    return probe::CallCount("host.RefreshToolbarElement") != before;
  }

  ComPtr<CStateMgr> m_manager;
};

TEST_F(StateMgr, SkipsOnlyAnUnforcedPostOfWhatIsShown) {
  using enum CStateMgr::Write;
  EXPECT_TRUE(Deliver(kRatingSafe, kIfChanged));
  EXPECT_FALSE(Deliver(kRatingSafe, kIfChanged));
  EXPECT_TRUE(Deliver(kRatingSafe, kAlways));

  probe::Fail("host.GetToolbarElement");
  EXPECT_FALSE(Deliver(kRatingSafe, kAlways));
  probe::ClearFaults();
  EXPECT_TRUE(Deliver(kRatingSafe, kIfChanged));

  // What came with the rating is kept all the same.
  const ComPtr<ISiteRatingDetails> details = MakeObject<CDetails>();
  m_manager->PostState({kRatingSafe, {.details = details}}, kIfChanged);
  RunPending();
  EXPECT_EQ(m_manager->GetStateInfo().details.details, details);
}

TEST_F(StateMgr, ChangesOnlyWhatAClientGivesOfALook) {
  EXPECT_EQ(m_manager->GetShownState(), kRatingSafe);
  EXPECT_EQ(m_manager->GetPaneUrl(), L"res://SiteRatingPane.html");

  m_manager->UpdateState(kRatingCaution, kStatusUnchanged, nullptr, L"res://Other.html", nullptr);
  EXPECT_EQ(m_manager->GetPaneUrl(), L"res://SiteRatingPane.html");
  Deliver(kRatingCaution, CStateMgr::Write::kAlways);
  EXPECT_EQ(m_manager->GetPaneUrl(), L"res://Other.html");
  EXPECT_EQ(m_manager->GetHelpTopic(), L"TOMN_ID_browse_with_caution_VJ");
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Warn");
  EXPECT_EQ(ButtonAttribute(L"title"), L"Take care on this site.");
  EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), L"Caution");

  m_manager->UpdateState(kRatingCaution, kStatusUnchanged, L"Careful", nullptr, L"Other_topic");
  RunPending();
  EXPECT_EQ(m_manager->GetPaneUrl(), L"res://Other.html");
  EXPECT_EQ(m_manager->GetHelpTopic(), L"Other_topic");
  EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), L"Careful");
  EXPECT_EQ(ButtonAttribute(L"title"), L"Take care on this site.");
}

TEST_F(StateMgr, KeepsShowingWhatItHadForAStateThatItDoesNotKnow) {
  Deliver(kRatingCaution, CStateMgr::Write::kAlways);
  EXPECT_FALSE(Deliver(RatingState{23}, CStateMgr::Write::kAlways));
  EXPECT_EQ(m_manager->GetShownState(), kRatingCaution);
  EXPECT_EQ(m_manager->GetStateInfo().state, RatingState{23});
}

TEST_F(StateMgr, FreesARecordThatIsNeverDelivered) {
  const uint32_t objects = LiveObjectCount();
  const auto post = [&] {
    return m_manager->PostState({kRatingKnownBad, {.details = MakeObject<CDetails>()}});
  };

  probe::Fail("host.PostState", {.result = E_ABORT, .times = 1});
  EXPECT_EQ(post(), E_ABORT);
  EXPECT_EQ(LiveObjectCount(), objects);

  EXPECT_EQ(post(), S_OK);
  m_manager->Shutdown();
  EXPECT_EQ(LiveObjectCount(), objects);

  // A callback that was already on its way names a record that is gone.
  EXPECT_EQ(m_manager->OnStateChanged(0x1000, 1), S_OK);
  EXPECT_EQ(m_manager->GetStateInfo().state, kRatingSafe);
}

// Acts on the manager from inside the first change of the document, as the host's document may
// call out while it is written; and notes each rating class that reaches the status button.
class CSaboteur final : public standin::DocumentObserver {
 public:
  explicit CSaboteur(std::function<void()> act) : m_act{std::move(act)} {}

  void OnAttributeChanged(const standin::Node& element, std::wstring_view name) override {
    if (name == L"voRating") ratings.emplace_back(standin::AttributeOf(element, name));
    if (const auto act = std::exchange(m_act, nullptr)) act();
  }
  void OnContentChanged(const standin::Node&) override {}
  RECT ScreenRect(const standin::Node&) override { return {}; }

  std::vector<std::wstring> ratings;

 private:
  std::function<void()> m_act;
};

TEST_F(StateMgr, SurvivesAShutdownFromInsideItsWrite) {
  CSaboteur saboteur{[&] { m_manager->Shutdown(); }};
  Toolbar().SetObserver(&saboteur);
  Deliver(kRatingKnownBad, CStateMgr::Write::kAlways);
  Toolbar().SetObserver(nullptr);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Red");
}

TEST_F(StateMgr, FinishesAWriteWithTheLookThatItBeganWith) {
  CSaboteur saboteur{
      [&] { m_manager->UpdateState(kRatingKnownBad, kStatusGreen, L"Fine", nullptr, nullptr); }};
  Toolbar().SetObserver(&saboteur);
  Deliver(kRatingKnownBad, CStateMgr::Write::kAlways);
  Toolbar().SetObserver(nullptr);
  EXPECT_THAT(saboteur.ratings, ElementsAre(L"voTB_Status_Red", L"voTB_Status_Green"));
  EXPECT_EQ(Toolbar().Text(L"voTB_StatusText_2"), L"Fine");
}

// A toolbar document that tells a form factor of its own choosing.
class CFormFactorDocument final : public CObject<IToolbarDocument> {
 public:
  CFormFactorDocument(IToolbarDocument* document, HRESULT answer, uint32_t formFactor) noexcept
      : m_document{document}, m_answer{answer}, m_formFactor{formFactor} {}

  HRESULT GetElement(const wchar_t* id, IToolbarElement** element) noexcept override {
    return m_document->GetElement(id, element);
  }
  HRESULT GetFormFactor(ToolbarFormFactor* formFactor) noexcept override {
    if (m_answer == S_OK) *formFactor = ToolbarFormFactor{m_formFactor};
    return m_answer;
  }
  HRESULT RegisterControl(ToolbarControlId, IUICtrl*) noexcept override { return E_NOTIMPL; }
  HRESULT UnregisterControl(IUICtrl*) noexcept override { return E_NOTIMPL; }
  HRESULT SetToolbarName(const wchar_t*) noexcept override { return E_NOTIMPL; }
  HRESULT SetControlText(IUICtrl*, const wchar_t*) noexcept override { return E_NOTIMPL; }
  HRESULT GetRect(RECT*) noexcept override { return E_NOTIMPL; }
  HRESULT Update() noexcept override { return E_NOTIMPL; }

 private:
  const ComPtr<IToolbarDocument> m_document;
  const HRESULT m_answer;
  const uint32_t m_formFactor;
};

using StateLook = ToolbarTest;

TEST_F(StateLook, GoesWhereTheFormFactorSaysAndNowhereForOneThatIsUnknown) {
  struct Case {
    HRESULT answer;
    uint32_t formFactor;
    bool title;
    bool menuTooltip;
    bool words;
  };
  const Case cases[] = {
      {S_OK, 0, true, false, true},
      {S_FALSE, 1, true, false, true},  // left unset, which is 0
      {S_OK, 1, false, true, true},
      {S_OK, 2, false, false, false},
  };
  constexpr wchar_t kUntouched[] = L"-";
  constexpr wchar_t kTooltip[] = L"This page is a known fraud.";
  UseBrowser(kBrowserTypeFirefox);
  Start();
  standin::CDocument& toolbar = Toolbar();
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.answer << " " << each.formFactor);
    toolbar.SetAttribute(*toolbar.FindById(L"voTB_StatusBar"), L"title", kUntouched);
    toolbar.SetAttribute(*toolbar.FindById(L"voTB_MenuButtonTooltip"), L"value", kUntouched);
    toolbar.SetText(toolbar.FindById(L"voTB_StatusText_2"), kUntouched);

    ComPtr<CStateMgr> manager;
    const auto document =
        MakeObject<CFormFactorDocument>(&Window().Toolbar(), each.answer, each.formFactor);
    ASSERT_EQ(CStateMgr::CreateInstance(manager, document.Get(), Window().Id(), UIHost()), S_OK);
    manager->PostState({kRatingKnownBad});
    RunPending();
    manager->Shutdown();

    EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Red");
    EXPECT_EQ(ButtonAttribute(L"title"), each.title ? kTooltip : kUntouched);
    EXPECT_EQ(toolbar.Attribute(L"voTB_MenuButtonTooltip", L"value"),
              each.menuTooltip ? kTooltip : kUntouched);
    EXPECT_EQ(toolbar.Text(L"voTB_StatusText_2"), each.words ? L"Unsafe" : kUntouched);
  }
}

}  // namespace
}  // namespace vo
