#pragma once

#include "sdk/Object.h"
#include "sdk/host/UIHost.h"

inline constexpr GUID CLSID_UIControllerFeatureModule = MakeId(0xB1000084);

// What the host drives. The class id serves as the interface id too. Windows may be started and
// stopped from several threads.
struct IFeatureModule : IOrvBase {
  static constexpr GUID kId = CLSID_UIControllerFeatureModule;

  // Each answers S_FALSE when there was nothing to do.
  virtual HRESULT Initialize(IUIHost* host) noexcept = 0;
  virtual HRESULT Uninitialize() noexcept = 0;

  virtual HRESULT StartInstance(WindowId windowId) noexcept = 0;
  virtual HRESULT StopInstance(WindowId windowId) noexcept = 0;

  [[nodiscard]] virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};
