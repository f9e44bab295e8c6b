#pragma once

#include <windows.h>

#include <type_traits>

#include "support/Handles.h"

namespace vo::standin {

// Sends one module's calls of a system function elsewhere, for as long as the patch lives. This is
// how the clock, the allocator and the trace are steered without a switch in the library.
// The patch must end before the module is unloaded. It does nothing when the module lacks the
// import.
class CImportPatch {
 public:
  template <class Function>
    requires std::is_function_v<Function>
  CImportPatch(HMODULE module, const char* name, Function* replacement) noexcept
      : CImportPatch{module, name, reinterpret_cast<void*>(replacement)} {}
  ~CImportPatch();
  CImportPatch(const CImportPatch&) = delete;
  CImportPatch& operator=(const CImportPatch&) = delete;

 private:
  CImportPatch(HMODULE module, const char* name, void* replacement) noexcept;

  void* m_slot;
  void* m_original = nullptr;
};

// The function itself, for a replacement whose own module is the one that is patched.
template <class Function>
[[nodiscard]] Function* SystemFunction(const wchar_t* library, const char* name) noexcept {
  return FindExport<Function>(GetModuleHandleW(library), name);
}

}  // namespace vo::standin
