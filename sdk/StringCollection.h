#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"

inline constexpr GUID IID_IStringCollection = MakeId(0xA1000018);

// A read-only list of strings.
struct IStringCollection : IOrvBase {
  static constexpr GUID kId = IID_IStringCollection;

  // The copy is the caller's to free, and may be null. E_INVALIDARG past the end.
  virtual HRESULT GetAt(uint32_t index, BSTR* text) noexcept = 0;
  virtual HRESULT GetCount(uint32_t* count) noexcept = 0;

  virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};
