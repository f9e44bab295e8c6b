#pragma once

#include "runtime/Failure.h"
#include "runtime/Object.h"
#include "runtime/loading/Components.h"
#include "sdk/base/Locks.h"

namespace vo {

// An object of which the process has one for as long as somebody holds it. The first request after
// its last release makes a new one. Its FinalConstruct may refuse that.
template <class Derived>
class CSharedObject : public CObject<IOrvBase> {
 public:
  // Empty when it cannot be made.
  [[nodiscard]] static ComPtr<Derived> Acquire() noexcept {
    const qk::CScopedLock lock{s_lock};
    if (s_instance && s_instance->TryAddReference()) return ComPtr<Derived>::Adopt(s_instance);

    ComPtr<Derived> made = Guarded(nullptr, [] { return MakeObject<Derived>(); });
    if (!made || FAILED(TRACE_IF_FAILED(made->FinalConstruct()))) return nullptr;
    if (const ComPtr<IModuleLock> moduleLock = Query<IModuleLock>(GetModuleLoader())) {
      TRACE_IF_FAILED(made->AttachModuleLock(moduleLock.Get()));
    }
    s_instance = made.Get();
    return made;
  }

 private:
  friend Derived;
  CSharedObject() noexcept = default;

  void FinalRelease() noexcept final {
    const qk::CScopedLock lock{s_lock};
    if (s_instance == this) s_instance = nullptr;
  }

  static inline constinit qk::CCriticalSection s_lock;
  static inline constinit Derived* s_instance = nullptr;
};

}  // namespace vo
