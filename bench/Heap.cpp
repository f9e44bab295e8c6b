/*
 * Adds up the busy blocks of the process's heaps, walking one heap at a time under its lock, so
 * that a caller can subtract two totals to get the growth.
 */
#include "bench/Heap.h"

#include <windows.h>

#include <span>

#include "bench/Report.h"
#include "support/ScopeExit.h"

namespace vo::bench {
namespace {

constexpr DWORD kMostHeaps = 64;

int64_t BytesOn(HANDLE heap) {
  HeapLock(heap);
  const ScopeExit unlock{[&] { HeapUnlock(heap); }};
  int64_t bytes = 0;
  for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
  }
  // HeapWalk returns false at the end of the heap as well as on failure, and only the last error
  // tells the two apart.
  Require(GetLastError() == ERROR_NO_MORE_ITEMS, "a heap cannot be walked");
  return bytes;
}

}  // namespace

int64_t HeapInUse() {
  HANDLE heaps[kMostHeaps];
  const DWORD count = GetProcessHeaps(kMostHeaps, heaps);
  // The count can exceed the array's size, in which case the handles were not all delivered.
  Require(count > 0 && count <= kMostHeaps, "the heaps cannot be listed");
  int64_t bytes = 0;
  for (const HANDLE heap : std::span{heaps, count}) bytes += BytesOn(heap);
  return bytes;
}

}  // namespace vo::bench
