#include "platform/common/ImportPatch.h"

#include <cstring>

namespace vo::standin {
namespace {

template <class T>
T* At(HMODULE module, ULONGLONG offset) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

// The import tables are aligned to four bytes only.
template <class T>
T Read(const void* entry) {
  T value;
  memcpy(&value, entry, sizeof(value));
  return value;
}

void* FindImportSlot(HMODULE module, const char* name) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
    for (size_t offset = 0;; offset += sizeof(void*)) {
      const auto entry = Read<ULONGLONG>(At<void>(module, library->OriginalFirstThunk + offset));
      if (entry == 0) break;
      if (!IMAGE_SNAP_BY_ORDINAL(entry) &&
          strcmp(At<char>(module, entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)), name) == 0) {
        return At<void>(module, library->FirstThunk + offset);
      }
    }
  }
  return nullptr;
}

void* Exchange(void* slot, void* function) {
  auto* previous = Read<void*>(slot);
  DWORD protection = 0;
  VirtualProtect(slot, sizeof(function), PAGE_READWRITE, &protection);
  memcpy(slot, &function, sizeof(function));
  VirtualProtect(slot, sizeof(function), protection, &protection);
  return previous;
}

}  // namespace

CImportPatch::CImportPatch(HMODULE module, const char* name, void* replacement) noexcept
    : m_slot{FindImportSlot(module, name)} {
  if (m_slot) m_original = Exchange(m_slot, replacement);
}

CImportPatch::~CImportPatch() {
  if (m_slot) Exchange(m_slot, m_original);
}

}  // namespace vo::standin
