/*
 * Holds the services of each window, and those of the process, in one map of maps guarded by
 * m_lock. Registering, adding, revoking and removing all end in Set, and every search ends in
 * Lookup. The lock covers just the map access: replaced objects are released, and the test's
 * action is run, after it is given up.
 */
#include "platform/host/services/ServiceRegistry.h"

#include <algorithm>
#include <utility>

#include "platform/host/Answers.h"

namespace vo::standin {

size_t CServiceRegistry::Drop(WindowId windowId) {
  Services dropped;
  const std::scoped_lock lock{m_lock};
  // Takes the window's whole entry out. The services land in a local that outlives the lock, so
  // their release may call back into the registry.
  if (auto entry = m_services.extract(windowId)) dropped = std::move(entry.mapped());
  return std::ranges::count_if(dropped, [](const auto& each) { return !each.second.isOwn; });
}

HRESULT CServiceRegistry::RegisterWindowService(WindowId windowId, const GUID& iid,
                                                IOrvBase* service) noexcept {
  STANDIN_CALL("host.RegisterWindowService");
  return Register(windowId, iid, service);
}

HRESULT CServiceRegistry::RegisterService(const GUID& iid, IOrvBase* service) noexcept {
  STANDIN_CALL("host.RegisterService");
  return Register(kNoWindowId, iid, service);
}

void CServiceRegistry::WhileLookingUp(LookupAction action) {
  // The swap leaves the former action in this variable, which is destroyed after the lock is
  // released. A lookup that already took the former action still finishes with it.
  auto held = action ? std::make_shared<const LookupAction>(std::move(action)) : nullptr;
  const std::scoped_lock lock{m_lock};
  m_whileLookingUp.swap(held);
}

HRESULT CServiceRegistry::GetWindowService(WindowId windowId, const GUID& iid,
                                           void** service) noexcept {
  STANDIN_CALL("host.GetWindowService");
  // Runs without the lock and before the search, so the action may itself register or revoke
  // services, and this very call then answers accordingly.
  if (const auto action = ActionWhileLookingUp()) (*action)(iid);
  return windowId == kNoWindowId ? E_INVALIDARG : Get(windowId, iid, service);
}

HRESULT CServiceRegistry::GetService(const GUID& iid, void** service) noexcept {
  STANDIN_CALL("host.GetService");
  return Get(kNoWindowId, iid, service);
}

HRESULT CServiceRegistry::RevokeWindowService(WindowId windowId, const GUID& iid,
                                              IOrvBase* service) noexcept {
  STANDIN_CALL("host.RevokeWindowService");
  return Revoke(windowId, iid, service);
}

HRESULT CServiceRegistry::RevokeService(const GUID& iid, IOrvBase* service) noexcept {
  STANDIN_CALL("host.RevokeService");
  return Revoke(kNoWindowId, iid, service);
}

// The service that gives way ends up in the parameter, and so is released outside the lock.
void CServiceRegistry::Set(WindowId windowId, const GUID& iid, Service service) {
  const std::scoped_lock lock{m_lock};
  Services& services = m_services[windowId];
  std::swap(services[iid], service);
  // An empty object means removal. The entry that the subscript has just created, or the one that
  // was replaced, then goes too.
  if (!services[iid].object) services.erase(iid);
}

std::shared_ptr<const CServiceRegistry::LookupAction> CServiceRegistry::ActionWhileLookingUp()
    const noexcept {
  const std::scoped_lock lock{m_lock};
  return m_whileLookingUp;
}

// The reference is taken while the lock is held, so the object stays alive for the caller even if
// another thread replaces the service right afterwards.
ComPtr<IOrvBase> CServiceRegistry::Lookup(WindowId windowId, const GUID& iid) const noexcept {
  const std::scoped_lock lock{m_lock};
  const auto services = m_services.find(windowId);
  if (services == m_services.end()) return nullptr;
  const auto service = services->second.find(iid);
  return service == services->second.end() ? nullptr : service->second.object;
}

HRESULT CServiceRegistry::Register(WindowId windowId, const GUID& iid, IOrvBase* service) noexcept {
  if (!service) return E_INVALIDARG;
  return Attempt([&] { Set(windowId, iid, {.object = service}); });
}

// Detach hands the reference from Lookup to the caller, who has to release it. The pointer goes
// out just as it was registered, and a failed search stores null.
HRESULT CServiceRegistry::Get(WindowId windowId, const GUID& iid, void** service) const noexcept {
  *service = Lookup(windowId, iid).Detach();
  return *service ? S_OK : E_NOINTERFACE;
}

HRESULT CServiceRegistry::Revoke(WindowId windowId, const GUID& iid, IOrvBase* service) noexcept {
  // Only the very object that is registered can be revoked; another pointer, or an iid with
  // nothing under it, is refused and changes nothing.
  if (!service || Lookup(windowId, iid).Get() != service) return E_INVALIDARG;
  Set(windowId, iid, {});
  return S_OK;
}

}  // namespace vo::standin
