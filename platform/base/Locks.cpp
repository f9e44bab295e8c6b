#include "sdk/base/Locks.h"

#include <atomic>

namespace qk {

void QkEnterLock(LockState* state) noexcept {
  const std::atomic_ref owner{state->owner};
  const DWORD thread = GetCurrentThreadId();
  if (owner.load(std::memory_order_relaxed) != thread) {
    AcquireSRWLockExclusive(&state->lock);
    owner.store(thread, std::memory_order_relaxed);
  }
  ++state->depth;
}

void QkLeaveLock(LockState* state) noexcept {
  if (--state->depth != 0) return;
  std::atomic_ref{state->owner}.store(0, std::memory_order_relaxed);
  ReleaseSRWLockExclusive(&state->lock);
}

}  // namespace qk
