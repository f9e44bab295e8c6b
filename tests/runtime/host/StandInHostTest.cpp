#include <latch>
#include <stdexcept>
#include <thread>

#include "tests/support/HostTest.h"

namespace vo {
namespace {

using StandInHost = HostTest;

// The library asks for a browser thread's event manager under the thread's id, where it asks for a
// window's under the window's.
TEST_F(StandInHost, NeverNamesAWindowAndABrowserThreadByTheSameId) {
  std::latch known{1};
  std::latch go{1};
  DWORD otherThread = 0;
  standin::CHostWindow* otherWindow = nullptr;
  std::jthread other{[&] {
    otherThread = GetCurrentThreadId();
    known.count_down();
    go.wait();
    otherWindow = &Host().AddWindow();
  }};
  known.wait();
  // The window after one just below the other thread's id would take that id.
  std::vector<standin::CHostWindow*> windows{&Window(), &Host().AddWindow(otherThread - 1),
                                             &Host().AddWindow()};
  EXPECT_GT(windows.back()->Id(), otherThread);
  go.count_down();
  other.join();
  windows.push_back(otherWindow);

  const standin::CServiceRegistry& services = Host().Services();
  for (const standin::CHostWindow* window : windows) {
    EXPECT_EQ(services.Find<IEventManagerThread>(window->Id()).Get(), &window->SiteInformation())
        << "window " << window->Id();
  }
  EXPECT_EQ(services.Find<IEventManagerThread>(otherThread).Get(), &otherWindow->SiteInformation());
  EXPECT_EQ(services.Find<IEventManagerThread>(GetCurrentThreadId()).Get(),
            &windows[windows.size() - 2]->SiteInformation());
  EXPECT_THROW(Host().AddWindow(GetCurrentThreadId()), std::invalid_argument);
}

}  // namespace
}  // namespace vo
