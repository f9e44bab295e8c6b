/*
 * Keeps the life of an object: its reference count, its place in the process-wide live count, and
 * the lock that holds the module loaded while it exists.
 */
#include "runtime/Object.h"

#include "runtime/Failure.h"
#include "support/Files.h"

namespace vo {
namespace {

constinit std::atomic<uint32_t> g_liveObjectCount = 0;

}  // namespace

uint32_t LiveObjectCount() noexcept { return g_liveObjectCount; }

CObjectBase::CObjectBase() noexcept { ++g_liveObjectCount; }

CObjectBase::~CObjectBase() { --g_liveObjectCount; }

void CObjectBase::SetModuleLock(IModuleLock* lock) noexcept {
  if (lock != m_moduleLock.Get()) m_moduleLock = lock;
}

FrameworkResult CObjectBase::AttachModuleLock(IModuleLock* lock) noexcept {
  // Locks before it stores, so a refusal leaves the present lock in place. A null lock skips this
  // step and just clears the member.
  if (lock) RETURN_IF_FAILED(lock->LockModule(ThisModule()));
  SetModuleLock(lock);
  return kFrameworkOk;
}

bool CObjectBase::TryAddReference() noexcept {
  uint64_t count = m_references;
  // A failed exchange reloads the count, so zero is checked again on each turn. Counting up from
  // zero would revive an object that is already being deleted.
  while (count != 0) {
    if (m_references.compare_exchange_weak(count, count + 1)) return true;
  }
  return false;
}

uint64_t CObjectBase::ReleaseReference() noexcept {
  if (const uint64_t left = --m_references) return left;
  FinalRelease();
  // The module may go once it is unlocked, so the object has to be gone first.
  const ComPtr<IModuleLock> lock = std::move(m_moduleLock);
  delete this;
  if (lock) lock->UnlockModule(ThisModule());
  return 0;
}

}  // namespace vo
