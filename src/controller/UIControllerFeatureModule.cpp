#include "controller/UIControllerFeatureModule.h"

#include "controller/UIControllerInstance.h"
#include "runtime/Failure.h"
#include "search/webdata/WebDataProviderSrvcImpl.h"

namespace vo {

CUIControllerFeatureModule::CUIControllerFeatureModule() noexcept = default;

CUIControllerFeatureModule::~CUIControllerFeatureModule() { RemoveAllInstances(); }

HRESULT CUIControllerFeatureModule::Initialize(IUIHost* host) noexcept {
  const qk::CScopedLock lock{m_lock};
  if (m_host) return S_FALSE;
  RETURN_HR_IF(E_INVALIDARG, !host);
  m_host = host;
  RegisterWebDataService();
  return S_OK;
}

HRESULT CUIControllerFeatureModule::Uninitialize() noexcept {
  RevokeWebDataService();
  return RemoveAllInstances() ? S_OK : S_FALSE;
}

void CUIControllerFeatureModule::RegisterWebDataService() noexcept {
  if (FAILED(CWebDataProviderSrvcImpl::CreateInstance(m_webDataService))) return;
  TRACE_IF_FAILED(m_host->RegisterService(IID_IWebDataProviderSrvc, m_webDataService.Get()));
}

void CUIControllerFeatureModule::RevokeWebDataService() noexcept {
  const qk::CScopedLock lock{m_lock};
  if (const auto service = std::move(m_webDataService)) {
    TRACE_IF_FAILED(m_host->RevokeService(IID_IWebDataProviderSrvc, service.Get()));
  }
}

HRESULT CUIControllerFeatureModule::StartInstance(WindowId windowId) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] { return AddInstance(windowId); });
}

HRESULT CUIControllerFeatureModule::StopInstance(WindowId windowId) noexcept {
  RemoveInstance(windowId);
  return S_OK;
}

HRESULT CUIControllerFeatureModule::AddInstance(WindowId windowId) {
  ComPtr<IUIHost> host;
  // Held through its Initialize, while a stop on another thread may take it out of the map.
  ComPtr<CUIControllerInstance> instance;
  {
    const qk::CScopedLock lock{m_lock};
    RETURN_HR_IF(E_FAIL, !m_host);
    if (m_instances.contains(windowId)) {
      TraceError(L"Window {} has been started already", windowId);
      return S_OK;
    }
    host = m_host;
    instance = MakeObject<CUIControllerInstance>();
    m_instances.emplace(windowId, instance);
  }

  const HRESULT result = instance->Initialize(windowId, host.Get());
  // This one alone: the window may have been stopped and started again meanwhile.
  if (result != S_OK) RemoveInstance(windowId, instance.Get());
  RETURN_HR(result);
}

void CUIControllerFeatureModule::RemoveInstance(WindowId windowId,
                                                const CUIControllerInstance* only) noexcept {
  ComPtr<CUIControllerInstance> instance;
  {
    const qk::CScopedLock lock{m_lock};
    const auto found = m_instances.find(windowId);
    if (found == m_instances.end() || (only && found->second.Get() != only)) {
      TraceInfo(L"Window {} is not running", windowId);
      return;
    }
    instance = std::move(found->second);
    m_instances.erase(found);
  }
  instance->Uninitialize();
}

bool CUIControllerFeatureModule::RemoveAllInstances() noexcept {
  ComPtr<IUIHost> host;
  Instances instances;
  {
    const qk::CScopedLock lock{m_lock};
    host = std::move(m_host);
    instances.swap(m_instances);
  }
  for (const auto& [windowId, instance] : instances) {
    TraceError(L"Window {} was still running", windowId);
    instance->Uninitialize();
  }
  return static_cast<bool>(host);
}

}  // namespace vo
