#include "runtime/features/FeatureWrapper.h"

#include "runtime/Failure.h"
#include "runtime/features/Properties.h"
#include "support/DataCollections.h"

namespace vo {

struct HVQFeatureState {
  ComPtr<IHVQFeatureManager> manager;  // the feature's owner, kept alive for it
  ComPtr<IHVQFeature> feature;
  ComPtr<IQkDataCollection2> info;
  ComPtr<IQkDataCollection2> data;
  ComPtr<IQkDataCollection2> attributes;
  std::wstring name;
  uint64_t revision = 0;
};

namespace {

// The revision comes last, so that the next read tries again after a failure.
HRESULT Load(HVQFeatureState& state) noexcept {
  RETURN_IF_FAILED(state.feature->GetInfo(state.info.Put()));
  RETURN_IF_FAILED(state.feature->GetAttributes(state.attributes.Put()));
  RETURN_IF_FAILED(state.feature->GetData(state.data.Put()));
  return GetQwordProperty(state.info.Get(), kFeatureInfoRevision, state.revision);
}

HRESULT ReadKitRevision(IHVQFeature* feature, uint64_t& revision) noexcept {
  const auto current = Query<IHVQFeatureData>(feature);
  RETURN_HR_IF(E_NOINTERFACE, !current);
  ComPtr<IQkDataCollection2> list;
  RETURN_IF_FAILED(current->GetInfoList(list.Put()));
  RETURN_HR_IF(E_POINTER, !list);
  const ComPtr<IQkDataCollection2> info = GetCollectionItem(list.Get(), 0);
  RETURN_HR_IF(kErrorNotFound, !info);
  return GetQwordProperty(info.Get(), kFeatureInfoRevision, revision);
}

}  // namespace

CHVQFeatureWrapper::CHVQFeatureWrapper() noexcept = default;
CHVQFeatureWrapper::~CHVQFeatureWrapper() = default;

HRESULT CHVQFeatureWrapper::Attach(IHVQFeature* feature, IHVQFeatureManager* manager) noexcept {
  const qk::CScopedLock lock{m_lock};
  RETURN_HR_IF(HRESULT_FROM_WIN32(ERROR_ALREADY_INITIALIZED), m_state);
  RETURN_HR_IF(E_INVALIDARG, !feature);
  if (!manager) TraceWarning(L"A feature without its manager");
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    auto state = std::make_unique<HVQFeatureState>();
    state->manager = manager;
    state->feature = feature;
    RETURN_IF_FAILED(Load(*state));
    RETURN_IF_FAILED(GetTextProperty(state->info.Get(), kFeatureInfoName, state->name));
    GUID id{};
    RETURN_IF_FAILED(GetGuidProperty(state->info.Get(), kFeatureInfoGuid, id));
    m_state = std::move(state);
    return S_OK;
  });
}

void CHVQFeatureWrapper::Detach() noexcept {
  std::unique_ptr<HVQFeatureState> state;  // released after the lock
  const qk::CScopedLock lock{m_lock};
  state.swap(m_state);
}

bool CHVQFeatureWrapper::IsAttached() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_state != nullptr;
}

HRESULT CHVQFeatureWrapper::GetFeatureObject(ComPtr<IHVQFeature>& feature) const noexcept {
  const qk::CScopedLock lock{m_lock};
  RETURN_HR_IF(E_POINTER, !m_state);
  feature = m_state->feature;
  return S_OK;
}

std::wstring CHVQFeatureWrapper::GetName() const {
  const qk::CScopedLock lock{m_lock};
  return m_state ? m_state->name : std::wstring{};
}

HRESULT CHVQFeatureWrapper::GetAttribute(uint32_t id, bool& value) noexcept {
  ComPtr<IQkDataCollection2> attributes;
  {
    const qk::CScopedLock lock{m_lock};
    RETURN_IF_FAILED(Refresh());
    attributes = m_state->attributes;
  }
  return QueryBoolProperty(attributes.Get(), id, value);
}

HRESULT CHVQFeatureWrapper::GetData(ComPtr<IQkDataCollection2>& data) noexcept {
  const qk::CScopedLock lock{m_lock};
  RETURN_IF_FAILED(Refresh());
  RETURN_HR_IF(E_POINTER, !m_state->data);
  data = m_state->data;
  return S_OK;
}

HRESULT CHVQFeatureWrapper::Refresh() noexcept {
  RETURN_HR_IF(E_POINTER, !m_state);
  uint64_t revision = 0;
  RETURN_IF_FAILED(ReadKitRevision(m_state->feature.Get(), revision));
  if (revision <= m_state->revision) return S_OK;
  TraceInfo(L"Feature {} went from revision {} to {}", m_state->name, m_state->revision, revision);
  return Load(*m_state);
}

HRESULT GetFeatureBoolProperty(CHVQFeatureWrapper& feature, uint32_t id, bool& value) noexcept {
  ComPtr<IQkDataCollection2> data;
  RETURN_IF_FAILED(feature.GetData(data));
  return QueryBoolProperty(data.Get(), id, value);
}

HRESULT GetFeatureDwordProperty(CHVQFeatureWrapper& feature, uint32_t id,
                                uint32_t& value) noexcept {
  ComPtr<IQkDataCollection2> data;
  RETURN_IF_FAILED(feature.GetData(data));
  return QueryDwordProperty(data.Get(), id, value);
}

HRESULT GetFeatureTextProperty(CHVQFeatureWrapper& feature, uint32_t id,
                               std::wstring& text) noexcept {
  ComPtr<IQkDataCollection2> data;
  RETURN_IF_FAILED(feature.GetData(data));
  return GetTextProperty(data.Get(), id, text);
}

}  // namespace vo
