#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "sdk/Notifications.h"

namespace vo {

class CNotifyEnvelope final : public CObject<INotifyEnvelope> {
 public:
  // The payload may be null.
  [[nodiscard]] static HRESULT Create(uint32_t category, uint32_t code, INotifyEvent* payload,
                                      ComPtr<INotifyEnvelope>& envelope) noexcept;

  CNotifyEnvelope(uint32_t category, uint32_t code, INotifyEvent* payload) noexcept
      : m_category{category}, m_code{code}, m_payload{payload} {}

  HRESULT GetVersion(uint32_t* version) noexcept override;
  HRESULT GetCategory(uint32_t* category) noexcept override;
  HRESULT GetCode(uint32_t* code) noexcept override;
  HRESULT GetPayload(INotifyEvent** payload) noexcept override;
  HRESULT GetFlag(bool* flag) noexcept override;

 private:
  const uint32_t m_category;
  const uint32_t m_code;
  const ComPtr<INotifyEvent> m_payload;
};

}  // namespace vo
