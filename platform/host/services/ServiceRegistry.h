#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/common/StandIn.h"
#include "sdk/host/UIHost.h"
#include "support/Guid.h"

namespace vo::standin {

// The IUIHost that the library is given. Process-wide services stand under kNoWindowId.
class CServiceRegistry final : public CStandIn<IUIHost> {
 public:
  template <class Interface>
  void Add(Interface* service, WindowId windowId = kNoWindowId) {
    Set(windowId, Interface::kId, {.object = service, .isOwn = true});
  }

  // For a test of what the library does without the service.
  template <class Interface>
  void Remove(WindowId windowId = kNoWindowId) {
    Set(windowId, Interface::kId, {});
  }

  template <class Interface>
  [[nodiscard]] ComPtr<Interface> Find(WindowId windowId = kNoWindowId) const noexcept {
    return static_cast<Interface*>(Lookup(windowId, Interface::kId).Get());
  }

  using LookupAction = std::function<void(const GUID& iid)>;

  // For a test of what the library may do meanwhile: runs at the start of every lookup of a
  // window's service, on the thread that looks it up. An empty action ends it.
  void WhileLookingUp(LookupAction action);

  // Answers how many of the services were not the host's own.
  size_t Drop(WindowId windowId);

  HRESULT RegisterWindowService(WindowId windowId, const GUID& iid,
                                IOrvBase* service) noexcept override;
  HRESULT RegisterService(const GUID& iid, IOrvBase* service) noexcept override;
  HRESULT GetWindowService(WindowId windowId, const GUID& iid, void** service) noexcept override;
  HRESULT GetService(const GUID& iid, void** service) noexcept override;
  HRESULT RevokeWindowService(WindowId windowId, const GUID& iid,
                              IOrvBase* service) noexcept override;
  HRESULT RevokeService(const GUID& iid, IOrvBase* service) noexcept override;

 private:
  struct Service {
    ComPtr<IOrvBase> object;
    bool isOwn = false;
  };
  using Services = std::map<GUID, Service, GuidLess>;

  void Set(WindowId windowId, const GUID& iid, Service service);
  [[nodiscard]] ComPtr<IOrvBase> Lookup(WindowId windowId, const GUID& iid) const noexcept;
  [[nodiscard]] std::shared_ptr<const LookupAction> ActionWhileLookingUp() const noexcept;

  HRESULT Register(WindowId windowId, const GUID& iid, IOrvBase* service) noexcept;
  HRESULT Get(WindowId windowId, const GUID& iid, void** service) const noexcept;
  HRESULT Revoke(WindowId windowId, const GUID& iid, IOrvBase* service) noexcept;

  mutable std::mutex m_lock;
  std::unordered_map<WindowId, Services> m_services;
  std::shared_ptr<const LookupAction> m_whileLookingUp;
};

}  // namespace vo::standin
