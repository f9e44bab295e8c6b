// The critical section of the base library, qkBase.dll.
#pragma once

#include <windows.h>

namespace qk {

// All zeros is a free lock, so one may be a global that exists before the library is bound.
struct LockState {
  SRWLOCK lock;
  DWORD owner;
  DWORD depth;
};

extern "C" void QkEnterLock(LockState* state) noexcept;
extern "C" void QkLeaveLock(LockState* state) noexcept;

// The thread that holds it may take it again.
class CCriticalSection {
 public:
  constexpr CCriticalSection() noexcept = default;
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

 private:
  friend class CScopedLock;
  mutable LockState m_state{};
};

// Holds a critical section for a scope; waits for it without limit.
class [[nodiscard]] CScopedLock {
 public:
  explicit CScopedLock(const CCriticalSection& section) noexcept : m_state{section.m_state} {
    QkEnterLock(&m_state);
  }
  ~CScopedLock() { QkLeaveLock(&m_state); }
  CScopedLock(const CScopedLock&) = delete;
  CScopedLock& operator=(const CScopedLock&) = delete;

 private:
  LockState& m_state;
};

}  // namespace qk
