#pragma once

#include "runtime/Object.h"
#include "runtime/base/Binding.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/Files.h"
#include "support/Handles.h"
#include "tests/support/SandboxTest.h"

namespace vo {

// A test of the library's code linked into the test program, started as the DLL starts itself.
// It ends by checking that no object is alive, after the members of a derived fixture are gone.
class ProductTest : public SandboxTest {
 protected:
  explicit ProductTest(ProgramFiles files = ProgramFiles::kShared,
                       const OwnResources& resources = {})
      : SandboxTest{files, resources} {
    Watch(GetModuleHandleW(nullptr));
    EXPECT_TRUE(PreloadBaseLibrary());
    // The library's own resources are in the built DLL, which is loaded for them alone.
    m_resources.Reset(LoadLibraryExW(m_sandbox.Layout().LibraryPath().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE));
    EXPECT_HRESULT_SUCCEEDED(InitializeModule(m_resources.Get()));
    EXPECT_THAT(GetLocalizedResourceModulePath(), testing::StartsWith(m_sandbox.LanguageFolder()))
        << "an earlier test of this process has the library keep its language module: run this "
           "test alone, as ctest does";
  }

  ~ProductTest() override {
    EXPECT_EQ(LiveObjectCount(), 0U) << "objects are still alive";
    // The library keeps its language module until the process ends, wherever it is installed.
    m_sandbox.KeepUntilExit(GetLocalizedResourceModulePath());
  }

 private:
  UniqueModule m_resources;
};

}  // namespace vo
