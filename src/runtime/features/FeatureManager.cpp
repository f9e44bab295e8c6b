#include "runtime/features/FeatureManager.h"

#include "runtime/Failure.h"
#include "runtime/loading/ObjectCreation.h"

namespace vo {

HRESULT CHVQFeatureManager::GetManager(ComPtr<IHVQFeatureManager>& manager) noexcept {
  manager.Reset();
  if (!m_manager) {
    RETURN_HR_IF(E_FAIL, FAILED(CreateObjectByClsid(CLSID_HVQFeatureManager, m_manager)));
    RETURN_HR_IF(E_POINTER, !m_manager);
  }
  manager = m_manager;
  return S_OK;
}

HRESULT CHVQFeatureManager::OpenFeature(const GUID& featureId,
                                        CHVQFeatureWrapper& wrapper) noexcept {
  ComPtr<IHVQFeatureManager> manager;
  RETURN_IF_FAILED(GetManager(manager));
  wrapper.Detach();
  ComPtr<IHVQFeature> feature;
  RETURN_IF_FAILED(manager->OpenFeature(featureId, feature.Put()));
  return wrapper.Attach(feature.Get(), manager.Get());
}

HRESULT OpenFeature(const GUID& featureId, CHVQFeatureWrapper& wrapper) noexcept {
  return CHVQFeatureManager{}.OpenFeature(featureId, wrapper);
}

bool FeatureAttributeOr(const GUID& featureId, uint32_t id, bool fallback) noexcept {
  CHVQFeatureWrapper feature;
  bool value = fallback;
  if (SUCCEEDED(OpenFeature(featureId, feature))) feature.GetAttribute(id, value);
  return value;
}

}  // namespace vo
