/*
 * Runs an interactive session on one thread: it opens a window on the home link and pumps messages
 * until the session has no frames left or GetMessageW answers 0 or less. A timer window feeds the
 * elapsed real time to the host's state manager from the same loop.
 */
#include "platform/program/Browse.h"

#include <chrono>

#include "platform/program/BrowserSession.h"

namespace vo::standin {
namespace {

// Moves the host's clock along with the real one, from whichever message loop is running.
class CRealTime final : public CWindowImpl {
 public:
  explicit CRealTime(CStateManager& states) : m_states{states} {
    if (SUCCEEDED(Create({L"StandInClock"}, {.parent = HWND_MESSAGE}))) {
      SetTimer(Handle(), 1, USER_TIMER_MINIMUM, nullptr);
    }
  }

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override {
    if (message != WM_TIMER) return DefWindowProcW(window, message, wParam, lParam);
    const uint64_t now = GetTickCount64();
    // The exchange stores the new tick while handing back the old one, so a late timer message
    // loses no time: ticks 1000 and 1016 advance the host by 16 ms.
    m_states.AdvanceTime(std::chrono::milliseconds{now - std::exchange(m_lastTick, now)});
    return 0;
  }

  CStateManager& m_states;
  uint64_t m_lastTick = GetTickCount64();
};

}  // namespace

int Browse(BrowserType browser) {
  CBrowserSession session{MachineLayout(), browser};
  if (!PathExists(session.Chrome().Path())) session.Chrome().WriteExtensions({});
  // Declared after the session and so destroyed before it, which keeps the reference to the states
  // valid.
  const CRealTime clock{session.Host().States()};
  session.OpenWindow(kHomeLink);

  MSG message;
  while (!session.Frames().empty() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    session.EndClosedWindows();
  }
  return session.Finish();
}

}  // namespace vo::standin
