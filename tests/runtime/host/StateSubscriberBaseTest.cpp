#include "runtime/host/HostServices.h"
#include "runtime/host/StateSubscriberBase.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using testing::Pair;

class CRecorder final : public CStateMgrBase {
 public:
  HRESULT OnStateChanged(StateId id, StateData data) noexcept override {
    states.emplace_back(id, data);
    return S_OK;
  }

  std::vector<std::pair<StateId, StateData>> states;
};

class StateSubscriberBaseTest : public HostTest {
 protected:
  ~StateSubscriberBaseTest() override { m_recorder->Unsubscribe(); }

  ComPtr<CRecorder> m_recorder = MakeObject<CRecorder>();
  TimerHandle m_timer = 0;
};

TEST_F(StateSubscriberBaseTest, PostedStatesComeLaterInOrderAndWhole) {
  constexpr StateData kAddress = 0x1234'5678'9ABC;
  ASSERT_EQ(m_recorder->Subscribe(Window().Id(), UIHost()), S_OK);
  EXPECT_EQ(m_recorder->Subscribe(Window().Id(), UIHost()), S_FALSE);

  m_recorder->Fire(4, kAddress);
  m_recorder->Fire(kAddress, 1);
  EXPECT_THAT(m_recorder->states, IsEmpty());
  RunPending();
  EXPECT_THAT(m_recorder->states, ElementsAre(Pair(4, kAddress), Pair(kAddress, 1)));
}

TEST_F(StateSubscriberBaseTest, TimersFireOnceWhenDueUnlessKilled) {
  m_recorder->Subscribe(Window().Id(), UIHost());
  m_recorder->SetTimer(1, 300, &m_timer);
  m_recorder->SetTimer(2, 200, &m_timer);
  m_recorder->SetTimer(3, 100, &m_timer);
  EXPECT_EQ(m_recorder->KillTimer(m_timer), S_OK);

  AdvanceTimers(199ms);
  EXPECT_THAT(m_recorder->states, IsEmpty());
  AdvanceTimers(10s);
  EXPECT_THAT(m_recorder->states, ElementsAre(Pair(2, 0), Pair(1, 0)));
}

TEST_F(StateSubscriberBaseTest, NothingIsDeliveredOrAcceptedAfterUnsubscribing) {
  m_recorder->Subscribe(Window().Id(), UIHost());
  m_recorder->Fire(1);
  m_recorder->SetTimer(2, 1, &m_timer);
  m_recorder->Unsubscribe();

  EXPECT_EQ(m_recorder->Fire(1), E_FAIL);
  EXPECT_EQ(m_recorder->SetTimer(2, 1, &m_timer), E_FAIL);
  EXPECT_EQ(m_recorder->KillTimer(m_timer), E_FAIL);
  AdvanceTimers(1s);
  EXPECT_THAT(m_recorder->states, IsEmpty());
}

TEST_F(StateSubscriberBaseTest, StaysUnsubscribedWhenTheHostDoesNotHelp) {
  EXPECT_EQ(m_recorder->Subscribe(Window().Id(), nullptr), E_INVALIDARG);
  probe::Fail("host.GetService", {.result = S_FALSE, .times = 1});
  EXPECT_EQ(m_recorder->Subscribe(Window().Id(), UIHost()), S_FALSE);
  probe::Fail("host.SubscribeStates", {.result = E_ACCESSDENIED, .times = 1});
  EXPECT_EQ(m_recorder->Subscribe(Window().Id(), UIHost()), E_ACCESSDENIED);
  EXPECT_FALSE(m_recorder->IsSubscribed());
}

using HostServicesTest = HostTest;

TEST_F(HostServicesTest, ALookupCountsOnlyWhenItAnswersExactlyOk) {
  ComPtr<IBrowserWindow> browser;
  EXPECT_EQ(GetBrowserWindow(browser, UIHost(), Window().Id()), S_OK);
  EXPECT_EQ(browser.Get(), &Window().Browser());

  EXPECT_EQ(GetBrowserWindow(browser, nullptr, Window().Id()), E_FAIL);
  EXPECT_FALSE(browser);

  probe::Fail("host.GetWindowService", {.result = S_FALSE});
  EXPECT_EQ(GetBrowserWindow(browser, UIHost(), Window().Id()), S_FALSE);
  EXPECT_EQ(RequireWindowService(browser, UIHost(), Window().Id()), E_FAIL);
}

}  // namespace
}  // namespace vo
