#pragma once

#include <windows.h>

#include <cstdint>

namespace vo {

// From now on gives each block that the module allocates pages of its own, the block ending
// against a page that may not be touched, and takes the pages away when the block is freed. A read
// or write past the end or after the free, and a second free, so fault where they happen; a write
// into the few bytes of padding is caught when the block is freed. Freed pages stay unusable for
// the next many thousand frees.
//
// It stays in place for the rest of the module's life, since what the module allocated under it
// may be freed until the module is unloaded. Blocks from before are left to the runtime's heap.
void GuardAllocations(HMODULE module);

// Of the blocks given since the process started.
[[nodiscard]] uint64_t GuardedAllocationCount() noexcept;

}  // namespace vo
