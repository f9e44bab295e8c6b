// The component host, and the object through which it drives this library.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

// The host's number for one browser window (in Chrome, one tab).
using WindowId = uint32_t;
inline constexpr WindowId kNoWindowId = 0xFFFFFFFF;

inline constexpr GUID IID_IUIHost = MakeId(0xA10000C0);

// A registry of services, each either process-wide or bound to one window. It holds a reference on
// a service until that is revoked. A service is registered as a pointer to the interface that `iid`
// names. A lookup counts only when it answers exactly S_OK; it then hands out a reference.
struct IUIHost : IOrvBase {
  static constexpr GUID kId = IID_IUIHost;

  virtual HRESULT RegisterWindowService(WindowId windowId, const GUID& iid,
                                        IOrvBase* service) noexcept = 0;
  virtual HRESULT RegisterService(const GUID& iid, IOrvBase* service) noexcept = 0;
  virtual HRESULT GetWindowService(WindowId windowId, const GUID& iid, void** service) noexcept = 0;
  virtual HRESULT GetService(const GUID& iid, void** service) noexcept = 0;
  virtual HRESULT RevokeWindowService(WindowId windowId, const GUID& iid,
                                      IOrvBase* service) noexcept = 0;
  virtual HRESULT RevokeService(const GUID& iid, IOrvBase* service) noexcept = 0;
};
