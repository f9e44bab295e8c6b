#include "tests/support/SandboxTest.h"

#include "support/Encoding.h"

namespace vo {

SandboxTest::SandboxTest(ProgramFiles files, const OwnResources& resources)
    : m_sandbox{files, resources} {
  probe::SetRecording(true);
}

SandboxTest::~SandboxTest() {
  StopWatching();
  probe::ClearFaults();
  for (const std::wstring& left : m_sandbox.Remove()) {
    ADD_FAILURE() << "The sandbox cannot remove " << ToUtf8(left);
  }
}

void SandboxTest::Watch(HMODULE module) {
  m_clock.emplace(module);
  m_chrome.emplace(module, m_sandbox.Path(L"User"));
  m_traces.emplace(module);
}

void SandboxTest::StopWatching() {
  if (m_traces && HasFailure()) {
    for (const std::wstring& message : Traces()) printf("trace: %s\n", ToUtf8(message).c_str());
  }
  m_traces.reset();
  m_chrome.reset();
  m_clock.reset();
}

}  // namespace vo
