#include "runtime/notify/NotifyEnvelope.h"

#include "runtime/Failure.h"
#include "runtime/OutParameter.h"

namespace vo {
namespace {

constexpr uint32_t kEnvelopeVersion = 1;

}  // namespace

HRESULT CNotifyEnvelope::Create(uint32_t category, uint32_t code, INotifyEvent* payload,
                                ComPtr<INotifyEnvelope>& envelope) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    envelope = MakeObject<CNotifyEnvelope>(category, code, payload);
    return S_OK;
  });
}

HRESULT CNotifyEnvelope::GetVersion(uint32_t* version) noexcept {
  return GiveValue(kEnvelopeVersion, version);
}

HRESULT CNotifyEnvelope::GetCategory(uint32_t* category) noexcept {
  return GiveValue(m_category, category);
}

HRESULT CNotifyEnvelope::GetCode(uint32_t* code) noexcept { return GiveValue(m_code, code); }

HRESULT CNotifyEnvelope::GetPayload(INotifyEvent** payload) noexcept {
  RETURN_HR_IF(E_POINTER, !payload);
  m_payload.CopyTo(payload);
  return S_OK;
}

HRESULT CNotifyEnvelope::GetFlag(bool* flag) noexcept { return GiveValue(true, flag); }

}  // namespace vo
