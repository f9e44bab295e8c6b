#pragma once

#include <chrono>
#include <optional>

#include "platform/host/Host.h"
#include "tests/support/SandboxTest.h"

namespace vo {

using standin::VerdictNamed;

// Adds the stand-in host to a fixture. Unless a fault was planted, a host has to end with nothing
// of the library's still registered in it.
template <class Fixture>
class WithHost : public Fixture {
 protected:
  using Fixture::Fixture;
  ~WithHost() override { EndHost(); }

  [[nodiscard]] standin::CHost& Host() { return m_host.value(); }
  [[nodiscard]] IUIHost* UIHost() { return &Host().Services(); }
  [[nodiscard]] standin::CHostWindow& Window() { return *m_window; }
  [[nodiscard]] standin::CDocument& Toolbar() { return Window().Toolbar().Document(); }

  void RunPending() { Host().States().RunPending(); }

  // Fires the host's timers. The date and the uptime are Clock()'s, and stay as they are.
  void AdvanceTimers(std::chrono::milliseconds time) { Host().States().AdvanceTime(time); }

  void SetWindow(standin::CHostWindow& window) { m_window = &window; }

  standin::CHost& ReplaceHost(BrowserType browser) {
    EndHost();
    return m_host.emplace(browser);
  }

  void EndHost() {
    if (!m_host) return;
    m_host->Shutdown();
    if (!probe::LastFailedOperation()) EXPECT_THAT(m_host->Leftovers(), IsEmpty());
    m_host.reset();
  }

 private:
  std::optional<standin::CHost> m_host;
  standin::CHostWindow* m_window = nullptr;
};

}  // namespace vo
