#pragma once

#include "runtime/features/FeatureWrapper.h"

namespace vo {

// The feature kit's manager, made on first use and kept. One thread uses it at a time.
class CHVQFeatureManager {
 public:
  [[nodiscard]] HRESULT GetManager(ComPtr<IHVQFeatureManager>& manager) noexcept;

  // What the wrapper held before is let go.
  [[nodiscard]] HRESULT OpenFeature(const GUID& featureId, CHVQFeatureWrapper& wrapper) noexcept;

 private:
  ComPtr<IHVQFeatureManager> m_manager;
};

// The same with a manager that is made for the call.
[[nodiscard]] HRESULT OpenFeature(const GUID& featureId, CHVQFeatureWrapper& wrapper) noexcept;

// Opens the feature for this one question. The fallback stands in for any failure.
[[nodiscard]] bool FeatureAttributeOr(const GUID& featureId, uint32_t id, bool fallback) noexcept;

}  // namespace vo
