#pragma once

#include "platform/common/ComponentLibrary.h"
#include "tests/support/SandboxTest.h"

namespace vo {

// A test of the built DLL through its two exports. It ends by checking that no object is alive,
// after the members of a derived fixture are gone.
class LibraryTest : public SandboxTest {
 protected:
  explicit LibraryTest(ProgramFiles files = ProgramFiles::kShared,
                       const OwnResources& resources = {})
      : SandboxTest{files, resources}, m_library{m_sandbox.Layout().LibraryPath()} {
    if (!m_library) throw std::runtime_error{"voUICtlr.dll does not load"};
    Watch(m_library.Module());
  }

  ~LibraryTest() override {
    EXPECT_EQ(m_library.GetObjectCount(), 0U) << "objects are still alive";
    StopWatching();
  }

  standin::CComponentLibrary m_library;
};

}  // namespace vo
