#include <windows.h>

#include "runtime/Trace.h"
#include "runtime/base/Binding.h"
#include "runtime/resources/LocalizedResources.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace vo {
namespace {

// The first static object to be made and the last to go.
struct CRuntimeScope {
  // The C++ run time keeps a reserve for throwing without memory, and would leak it at each unload.
  ~CRuntimeScope() { __gnu_cxx::__freeres(); }

  const bool hasBaseLibrary = PreloadBaseLibrary();
};

[[gnu::init_priority(101)]] const CRuntimeScope g_runtime;

}  // namespace
}  // namespace vo

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    // Refusing the load keeps the host alive: a missing import would end it at the first call.
    if (!vo::g_runtime.hasBaseLibrary) return FALSE;
    vo::RegisterTraceProvider();
    DisableThreadLibraryCalls(instance);
    // Without its documents the library still loads; each feature then fails on its own.
    vo::InitializeModule(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    vo::UnregisterTraceProvider();
  }
  return TRUE;
}
