// The maker's component model: the root interface, the module lock and the class factory.
//
// An interface names its id as `kId`. One that extends another interface than the root also says
// `using Extends = IOther;`, so that its objects answer both ids.
#pragma once

#include <windows.h>

#include <cstdint>

#include "sdk/Results.h"

// The maker's ids differ only in their first field, whose last byte they repeat at the end.
constexpr GUID MakeId(uint32_t first) noexcept {
  return {first, 0x7F3C, 0x4E21, {0x9B, 0x6D, 0, 0, 0, 0, 0, static_cast<uint8_t>(first)}};
}

inline constexpr GUID IID_IOrvBase{};
inline constexpr GUID IID_IOrvFactory{1, 0, 0, {}};
inline constexpr GUID IID_IOrvFactory2 = MakeId(0xA100006A);
inline constexpr GUID IID_IModuleLock = MakeId(0xA10000FF);

struct IOrvBase {
  static constexpr GUID kId = IID_IOrvBase;
  virtual FrameworkResult QueryInterface(const GUID& iid, void** out) noexcept = 0;
  virtual uint64_t AddRef() noexcept = 0;
  virtual uint64_t Release() noexcept = 0;
};

// Handed to a new object by its creator, so that the object's library stays loaded while it lives.
struct IModuleLock : IOrvBase {
  static constexpr GUID kId = IID_IModuleLock;
  virtual FrameworkResult UnlockModule(HMODULE module) noexcept = 0;
  virtual FrameworkResult LockModule(HMODULE module) noexcept = 0;
};

// Answers to both factory ids.
struct IOrvFactory : IOrvBase {
  static constexpr GUID kId = IID_IOrvFactory;
  virtual FrameworkResult CreateInstance(const GUID& iid, void** out) noexcept = 0;
  // The object keeps the lock and unlocks it at its end. Locking it is the caller's business.
  virtual FrameworkResult CreateInstanceWithLock(const GUID& iid, void** out,
                                                 IModuleLock* lock) noexcept = 0;
};

// The two exports of every component library. It may be unloaded while its count is 0.
using GetFactoryFunction = FrameworkResult(const GUID& classId, IOrvFactory** out) noexcept;
using GetObjectCountFunction = uint32_t() noexcept;
inline constexpr char kGetFactoryExport[] = "GetFactory";
inline constexpr char kGetObjectCountExport[] = "GetObjectCount";
