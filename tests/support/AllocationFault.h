#pragma once

#include <cstdint>

#include "platform/common/ImportPatch.h"

namespace vo {

// While it lives, fails one allocation of a module: the first after `skip` others. In the test
// program itself the test's own allocations count too, so keep it around the one call under test.
class CAllocationFault {
 public:
  explicit CAllocationFault(uint32_t skip = 0, HMODULE module = GetModuleHandleW(nullptr)) noexcept;

  [[nodiscard]] bool HasStruck() const noexcept;
  [[nodiscard]] uint32_t AllocationCount() const noexcept;

 private:
  standin::CImportPatch m_patch;
};

}  // namespace vo
