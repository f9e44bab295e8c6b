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

}  // namespace
}  // namespace vo
