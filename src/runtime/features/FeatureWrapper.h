#pragma once

#include <memory>
#include <string>

#include "sdk/FeatureKit.h"
#include "sdk/base/Locks.h"
#include "support/ComPtr.h"

namespace vo {

struct HVQFeatureState;

// An open feature of the feature kit. Nothing polls: each read first asks the kit for its revision,
// and reads the feature anew when that has grown. Any thread may call.
//
// What a feature lacks is kErrorNotFound, any read of a wrapper that is not attached E_POINTER. A
// failed read leaves its out value alone.
class CHVQFeatureWrapper {
 public:
  CHVQFeatureWrapper() noexcept;
  ~CHVQFeatureWrapper();

  // A failure leaves the wrapper as it was.
  [[nodiscard]] HRESULT Attach(IHVQFeature* feature, IHVQFeatureManager* manager) noexcept;
  void Detach() noexcept;
  [[nodiscard]] bool IsAttached() const noexcept;

  HRESULT GetFeatureObject(ComPtr<IHVQFeature>& feature) const noexcept;
  // Empty when not attached.
  [[nodiscard]] std::wstring GetName() const;

  HRESULT GetAttribute(uint32_t id, bool& value) noexcept;
  HRESULT GetData(ComPtr<IQkDataCollection2>& data) noexcept;

 private:
  HRESULT Refresh() noexcept;

  qk::CCriticalSection m_lock;
  std::unique_ptr<HVQFeatureState> m_state;
};

// Items of a feature's data.
HRESULT GetFeatureBoolProperty(CHVQFeatureWrapper& feature, uint32_t id, bool& value) noexcept;
HRESULT GetFeatureDwordProperty(CHVQFeatureWrapper& feature, uint32_t id, uint32_t& value) noexcept;
// An item that holds no text reads as empty.
HRESULT GetFeatureTextProperty(CHVQFeatureWrapper& feature, uint32_t id,
                               std::wstring& text) noexcept;

}  // namespace vo
