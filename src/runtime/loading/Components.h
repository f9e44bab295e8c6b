// Objects of the maker's component libraries, made through the base library's module loader, which
// checks a file's signature and keeps it loaded.
#pragma once

#include <string>

#include "sdk/base/ObjectCreation.h"
#include "support/ComPtr.h"

namespace vo {

// The one loader of the process, made on first use; null while it cannot be. Not to be released.
[[nodiscard]] IQkModuleLoader* GetModuleLoader() noexcept;

[[nodiscard]] FrameworkResult CreateObjectFromPath(const wchar_t* path, const GUID& classId,
                                                   const GUID& iid, IQkModuleLoader* loader,
                                                   void** out) noexcept;

enum class ComponentFolder {
  kShared,     // the maker's shared components
  kInstall,    // %INSTALLDIR%
  kInstall64,  // %INSTALLDIR64%
};

struct ComponentFile {
  ComponentFolder folder;
  const wchar_t* name;
};

// kFrameworkLoadFailed when the folder is unknown, kFrameworkFileRefused for too long a path.
[[nodiscard]] FrameworkResult GetComponentPath(const ComponentFile& file,
                                               std::wstring& path) noexcept;

[[nodiscard]] FrameworkResult CreateComponentObject(const ComponentFile& file, const GUID& classId,
                                                    const GUID& iid, void** out) noexcept;

template <class Interface>
[[nodiscard]] FrameworkResult CreateComponentObject(const ComponentFile& file, const GUID& classId,
                                                    ComPtr<Interface>& out) noexcept {
  return CreateComponentObject(file, classId, IdOf<Interface>(), out.PutVoid());
}

}  // namespace vo
