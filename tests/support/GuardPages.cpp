#include "tests/support/GuardPages.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "platform/common/ImportPatch.h"

namespace vo {
namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kAlignment = 16;
constexpr BYTE kPadding = 0xA5;
// Each region holds a mapping or two; this many stay well below what the system allows.
constexpr size_t kQuarantinedBlocks = 4096;

struct Block {
  BYTE* region;
  size_t size;
  size_t paddedSize;
  bool isFreed = false;
};

struct Heap {
  std::mutex mutex;
  std::unordered_map<const void*, Block> blocks;
  std::deque<const void*> quarantine;
  uint64_t count = 0;
};

// Never destroyed: the module may free its blocks while the process ends.
Heap& g_heap = *new Heap;

auto* const g_free = standin::SystemFunction<void(void*)>(L"msvcrt.dll", "free");
auto* const g_realloc = standin::SystemFunction<void*(void*, size_t)>(L"msvcrt.dll", "realloc");

[[noreturn]] void Fault(const char* what, const void* block) {
  fprintf(stderr, "guard pages: %s of the block at %p\n", what, block);
  fflush(stderr);
  __builtin_trap();
}

size_t RoundUp(size_t value, size_t unit) { return (value + unit - 1) / unit * unit; }

void* Allocate(size_t size) {
  const size_t padded = RoundUp(size == 0 ? 1 : size, kAlignment);
  if (padded < size) return nullptr;
  const size_t usable = RoundUp(padded, kPageSize);
  auto* region = static_cast<BYTE*>(
      VirtualAlloc(nullptr, usable + kPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (!region) return nullptr;
  DWORD protection = 0;
  VirtualProtect(region + usable, kPageSize, PAGE_NOACCESS, &protection);
  BYTE* block = region + usable - padded;
  memset(block + size, kPadding, padded - size);

  const std::scoped_lock lock{g_heap.mutex};
  g_heap.blocks[block] = {.region = region, .size = size, .paddedSize = padded};
  ++g_heap.count;
  return block;
}

void Release(const void* oldest) {
  const auto found = g_heap.blocks.find(oldest);
  VirtualFree(found->second.region, 0, MEM_RELEASE);
  g_heap.blocks.erase(found);
}

// False for a block that is not ours.
bool FreeGuarded(void* pointer) {
  const std::scoped_lock lock{g_heap.mutex};
  const auto found = g_heap.blocks.find(pointer);
  if (found == g_heap.blocks.end()) return false;
  Block& block = found->second;
  if (block.isFreed) Fault("a second free", pointer);
  const BYTE* padding = static_cast<const BYTE*>(pointer) + block.size;
  for (size_t at = 0; at < block.paddedSize - block.size; ++at) {
    if (padding[at] != kPadding) Fault("a write past the end", pointer);
  }
  VirtualFree(block.region, RoundUp(block.paddedSize, kPageSize), MEM_DECOMMIT);
  block.isFreed = true;
  g_heap.quarantine.push_back(pointer);
  if (g_heap.quarantine.size() > kQuarantinedBlocks) {
    Release(g_heap.quarantine.front());
    g_heap.quarantine.pop_front();
  }
  return true;
}

void Free(void* pointer) {
  if (pointer && !FreeGuarded(pointer)) g_free(pointer);
}

// Zero for a block that is not ours.
size_t SizeOf(const void* pointer) {
  const std::scoped_lock lock{g_heap.mutex};
  const auto found = g_heap.blocks.find(pointer);
  if (found == g_heap.blocks.end()) return 0;
  if (found->second.isFreed) Fault("a use after free", pointer);
  return found->second.size;
}

void* Reallocate(void* pointer, size_t size) {
  if (!pointer) return Allocate(size);
  const size_t oldSize = SizeOf(pointer);
  if (oldSize == 0) return g_realloc(pointer, size);
  if (size == 0) {
    Free(pointer);
    return nullptr;
  }
  void* moved = Allocate(size);
  if (!moved) return nullptr;
  memcpy(moved, pointer, oldSize < size ? oldSize : size);
  Free(pointer);
  return moved;
}

void* AllocateZeroed(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  return Allocate(count * size);  // fresh pages are zero
}

char* Duplicate(const char* text) {
  const size_t size = strlen(text) + 1;
  auto* copy = static_cast<char*>(Allocate(size));
  if (copy) memcpy(copy, text, size);
  return copy;
}

}  // namespace

void GuardAllocations(HMODULE module) {
  // The patches are never undone: the module's import table goes with it.
  new standin::CImportPatch{module, "malloc", Allocate};
  new standin::CImportPatch{module, "calloc", AllocateZeroed};
  new standin::CImportPatch{module, "realloc", Reallocate};
  new standin::CImportPatch{module, "_strdup", Duplicate};
  new standin::CImportPatch{module, "free", Free};
}

uint64_t GuardedAllocationCount() noexcept {
  const std::scoped_lock lock{g_heap.mutex};
  return g_heap.count;
}

}  // namespace vo
