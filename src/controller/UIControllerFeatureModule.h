#pragma once

#include <map>

#include "runtime/Object.h"
#include "sdk/WebData.h"
#include "sdk/base/Locks.h"
#include "sdk/host/FeatureModule.h"

namespace vo {

class CUIControllerInstance;

// What the host drives for the life of the browser: it keeps a controller instance for each window,
// and offers the web-data provider service to the rest of the product.
//
// The lock guards the host and the map, and is never held while an instance starts or stops.
class CUIControllerFeatureModule final : public CObject<IFeatureModule> {
 public:
  CUIControllerFeatureModule() noexcept;
  ~CUIControllerFeatureModule() override;

  HRESULT Initialize(IUIHost* host) noexcept override;
  HRESULT Uninitialize() noexcept override;
  HRESULT StartInstance(WindowId windowId) noexcept override;
  HRESULT StopInstance(WindowId windowId) noexcept override;

 private:
  using Instances = std::map<WindowId, ComPtr<CUIControllerInstance>>;

  // The module works without the service.
  void RegisterWebDataService() noexcept;
  void RevokeWebDataService() noexcept;

  [[nodiscard]] HRESULT AddInstance(WindowId windowId);

  // With `only`, leaves alone another instance that has been started under the same id since.
  void RemoveInstance(WindowId windowId, const CUIControllerInstance* only = nullptr) noexcept;

  // Also lets go of the host, so that no more can be added. False when there was none.
  bool RemoveAllInstances() noexcept;

  qk::CCriticalSection m_lock;
  ComPtr<IUIHost> m_host;
  ComPtr<IWebDataProviderSrvc> m_webDataService;
  Instances m_instances;
};

}  // namespace vo
