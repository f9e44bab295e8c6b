// The base library's two ways to an object of another component.
#pragma once

#include "sdk/Object.h"

inline constexpr GUID IID_IQkModuleLoader = MakeId(0xA10000FE);
inline constexpr GUID IID_IQkObjectCreationService = MakeId(0xA10000FD);

// Check the file's signature, and keep the library loaded for the objects made from it.
inline constexpr uint32_t kLoadVerifiedAndKeep = 3;

struct IQkModuleLoader : IOrvBase {
  static constexpr GUID kId = IID_IQkModuleLoader;
  virtual FrameworkResult CreateFromFile(const wchar_t* path, const GUID& classId, const GUID& iid,
                                         uint32_t flags, void** out) noexcept = 0;
  virtual FrameworkResult CreateFromModule(HMODULE module, const GUID& classId, const GUID& iid,
                                           uint32_t flags, void** out) noexcept = 0;
};

// Makes an object of whichever installed component serves the class.
struct IQkObjectCreationService : IOrvBase {
  static constexpr GUID kId = IID_IQkObjectCreationService;
  virtual FrameworkResult CreateObject(const GUID& classId, const GUID& iid,
                                       void** out) noexcept = 0;
};

namespace qk {

extern "C" FrameworkResult CreateModuleLoader(IQkModuleLoader** out) noexcept;
extern "C" FrameworkResult GetObjectCreationService(IQkObjectCreationService** out) noexcept;

}  // namespace qk
