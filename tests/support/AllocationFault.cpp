#include "tests/support/AllocationFault.h"

#include <atomic>

namespace vo {
namespace {

auto* const g_malloc = standin::SystemFunction<void*(size_t)>(L"msvcrt.dll", "malloc");
constinit std::atomic<uint32_t> g_count = 0;
constinit std::atomic<uint32_t> g_failing = 0;

void* Allocate(size_t size) { return g_count++ == g_failing ? nullptr : g_malloc(size); }

}  // namespace

CAllocationFault::CAllocationFault(uint32_t skip, HMODULE module) noexcept
    : m_patch{module, "malloc", Allocate} {
  g_count = 0;
  g_failing = skip;
}

bool CAllocationFault::HasStruck() const noexcept { return g_count > g_failing; }

uint32_t CAllocationFault::AllocationCount() const noexcept { return g_count; }

}  // namespace vo
