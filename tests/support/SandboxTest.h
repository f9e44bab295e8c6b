#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/common/SystemClock.h"
#include "platform/common/TraceListener.h"
#include "platform/probe/Probe.h"
#include "platform/setup/ChromeUser.h"
#include "tests/support/Sandbox.h"

namespace vo {

namespace probe = standin::probe;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A test on a machine of its own, with the stand-ins recording. Nothing is loaded yet. It fails
// when the machine's folder keeps a file that is still open or loaded at the end.
class SandboxTest : public testing::Test {
 protected:
  explicit SandboxTest(ProgramFiles files = ProgramFiles::kShared,
                       const OwnResources& resources = {});
  ~SandboxTest() override;

  // Puts the module that holds the library's code on the test clock and the test's user profile,
  // and listens to its trace, which a failed test prints.
  void Watch(HMODULE module);
  void StopWatching();

  [[nodiscard]] standin::CSystemClock& Clock() { return *m_clock; }
  [[nodiscard]] const standin::CChromeUser& Chrome() const { return *m_chrome; }
  [[nodiscard]] std::vector<std::wstring> Traces() const { return m_traces->Messages(); }
  [[nodiscard]] std::vector<std::wstring> TracedErrors() const { return m_traces->Errors(); }

  CSandbox m_sandbox;

 private:
  std::optional<standin::CSystemClock> m_clock;
  std::optional<standin::CChromeUser> m_chrome;
  std::optional<standin::CTraceListener> m_traces;
};

}  // namespace vo
