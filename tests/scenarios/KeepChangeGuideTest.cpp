#include "platform/automation/ChromeBubble.h"
#include "tests/support/Popups.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;

class ChromesBubbleOnDesktop : public ScenarioTest {
 protected:
  standin::CAutomationRegistration m_automation;
  CBareBrowserWindows m_screen;
};

TEST_F(ChromesBubbleOnDesktop, GetsAGuideThatLastsNoLongerThanItOrTheBrowserWindow) {
  m_screen.GiveTo(StartBrowser(kBrowserTypeChrome));
  for (const bool bubbleGoesFirst : {true, false}) {
    standin::CChromeBubble bubble{m_automation, m_screen.Top(), {600, 90, 960, 200}};
    EXPECT_FALSE(Window().Tab().Raise<IBrowserWindowChangedEvent>({.value = 2}).completed);
    AdvanceTimers(1ms);
    const auto guide = standin::CLiveDocument::Find(L"CHROME_KEEP_CHANGE.HTML");
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->Attribute("Guided_DLG_ContentArea", "state"), L"DSP");

    if (bubbleGoesFirst) {
      bubble.Close();
    } else {
      EndHost();
      EXPECT_EQ(m_automation.HandlerCount(), 0U);
    }
    EXPECT_FALSE(guide->IsOpen());
  }
}

TEST_F(ChromesBubbleOnDesktop, StopsWaitingForItWithTheWindow) {
  m_screen.GiveTo(StartBrowser(kBrowserTypeChrome));
  standin::CChromeBubble bubble{m_automation, m_screen.Top(), {600, 90, 960, 200}};
  EXPECT_FALSE(Window().Tab().Raise<IBrowserWindowChangedEvent>({.value = 2}).completed);
  ASSERT_NE(Host().States().PendingTimers(), 0U);

  // Without the host's help: every timer has to be killed one by one.
  probe::Fail("host.UnsubscribeStates");
  EXPECT_EQ(Host().Module()->StopInstance(Window().Id()), S_OK);
  EXPECT_EQ(Host().States().PendingTimers(), 0U);
  AdvanceTimers(1ms);
  EXPECT_FALSE(standin::CLiveDocument::Find(L"CHROME_KEEP_CHANGE.HTML"));
}

}  // namespace
}  // namespace vo
