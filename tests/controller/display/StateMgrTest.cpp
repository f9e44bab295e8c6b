#include "controller/display/StateMgr.h"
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

TEST_F(StateMgr, SurvivesAShutdownFromInsideItsWrite) {
  struct Saboteur final : standin::DocumentObserver {
    explicit Saboteur(CStateMgr& target) : manager{target} {}
    void OnAttributeChanged(const standin::Node&, std::wstring_view) override {
      manager.Shutdown();
    }
    void OnContentChanged(const standin::Node&) override {}
    RECT ScreenRect(const standin::Node&) override { return {}; }
    CStateMgr& manager;
  } saboteur{*m_manager};

  Toolbar().SetObserver(&saboteur);
  Deliver(kRatingKnownBad, CStateMgr::Write::kAlways);
  Toolbar().SetObserver(nullptr);
  EXPECT_EQ(ButtonAttribute(L"voRating"), L"voTB_Status_Red");
}

}  // namespace
}  // namespace vo
