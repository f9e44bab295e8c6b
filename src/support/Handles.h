#pragma once

#include <windows.h>

#include <objbase.h>

#include <utility>

namespace vo {

// Owns a handle or a block of memory, and gives it to `Close` at the end.
template <class Handle, auto Close>
class Unique {
 public:
  constexpr Unique() noexcept = default;
  explicit Unique(Handle handle) noexcept : m_handle{handle} {}
  Unique(Unique&& other) noexcept : m_handle{other.Detach()} {}
  Unique& operator=(Unique&& other) noexcept {
    Reset(other.Detach());
    return *this;
  }
  ~Unique() { Reset(); }

  [[nodiscard]] Handle Get() const noexcept { return m_handle; }
  explicit operator bool() const noexcept { return m_handle != Handle{}; }

  void Reset(Handle handle = {}) noexcept {
    if (Handle old = std::exchange(m_handle, handle)) Close(old);
  }

  [[nodiscard]] Handle Detach() noexcept { return std::exchange(m_handle, Handle{}); }

  // For an out parameter; closes what was held.
  [[nodiscard]] Handle* Put() noexcept {
    Reset();
    return &m_handle;
  }

 private:
  Handle m_handle{};
};

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueHook = Unique<HHOOK, UnhookWindowsHookEx>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;

template <class GdiHandle>
using UniqueGdi = Unique<GdiHandle, DeleteObject>;
template <class T>
using UniqueLocal = Unique<T*, LocalFree>;
template <class T>
using UniqueTaskMemory = Unique<T*, CoTaskMemFree>;

// For the functions that fail with INVALID_HANDLE_VALUE rather than null.
[[nodiscard]] inline UniqueHandle AdoptFile(HANDLE file) noexcept {
  return UniqueHandle{file == INVALID_HANDLE_VALUE ? nullptr : file};
}

// A function that a library exports by name; null when it has none.
template <class Function>
[[nodiscard]] Function* FindExport(HMODULE module, const char* name) noexcept {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace vo
