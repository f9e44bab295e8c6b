#include "runtime/base/Binding.h"

#include <windows.h>

#include <delayimp.h>

#include <cstring>

#include "runtime/base/Isolation.h"
#include "sdk/base/Environment.h"
#include "support/Files.h"

namespace vo {
namespace {

// As the import table spells it.
constexpr char kBaseLibrary[] = "qkBase.dll";

// What the hooks, which have no context of their own, share with PreloadBaseLibrary.
struct Binding {
  Isolation isolation;
  bool failed = false;
};

constinit Binding* g_binding = nullptr;

// Null leaves the search to the loader, which then looks for the library by name.
HMODULE BaseLibraryPreLoadHook(Isolation& isolation) {
  if (ReadIsolation(ModulePath(ThisModule()), isolation) != ERROR_SUCCESS) return nullptr;
  const std::optional<std::wstring> root = ReadQuenkitRoot(isolation);
  if (!root) return nullptr;
  const std::wstring path = JoinPath(*root, L"qkBase.dll");
  if (path.size() >= MAX_PATH) return nullptr;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// Left alone, the delay loader answers a failure with a structured exception, which would end the
// host. So it is given something harmless to go on with, and the failure is remembered.
FARPROC StandInForMissing(unsigned notification) {
  g_binding->failed = true;
  return reinterpret_cast<FARPROC>(notification == dliFailLoadLib
                                       ? reinterpret_cast<void*>(GetModuleHandleW(L"kernel32.dll"))
                                       : reinterpret_cast<void*>(&abort));
}

FARPROC WINAPI DelayLoadHook(unsigned notification, DelayLoadInfo* info) noexcept {
  if (!g_binding || _stricmp(info->szDll, kBaseLibrary) != 0) return nullptr;
  if (notification == dliFailLoadLib || notification == dliFailGetProc) {
    return StandInForMissing(notification);
  }
  if (notification != dliNotePreLoadLibrary) return nullptr;
  try {
    return reinterpret_cast<FARPROC>(BaseLibraryPreLoadHook(g_binding->isolation));
  } catch (...) {
    // Not the usual barrier: that one records the exception in the base library.
    return nullptr;
  }
}

void HandOver(const Isolation& isolation) {
  if (!isolation.silo.empty()) qk::SetIsolationSilo(isolation.silo.c_str());
  if (!isolation.regHive.empty()) {
    qk::SetIsolationRegistryHive(isolation.regHive.c_str());
    qk::SetIsolationRegistryView(isolation.regView);
  }
}

}  // namespace

bool PreloadBaseLibrary() noexcept {
  Binding binding;
  g_binding = &binding;
  const bool bound = SUCCEEDED(__HrLoadAllImportsForDll(kBaseLibrary)) && !binding.failed;
  g_binding = nullptr;
  if (bound) HandOver(binding.isolation);
  return bound;
}

}  // namespace vo

extern "C" {
PfnDliHook __pfnDliNotifyHook2 = vo::DelayLoadHook;
PfnDliHook __pfnDliFailureHook2 = vo::DelayLoadHook;
}
