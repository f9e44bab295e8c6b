#pragma once

#include <cstdint>

#include "runtime/Failure.h"
#include "runtime/Object.h"
#include "runtime/OutParameter.h"
#include "sdk/Notifications.h"
#include "support/Bstr.h"

namespace vo {

// An event that is its type and no more, and the base of those that carry something.
template <class Interface = INotifyEvent>
class CNotifyEventBase : public CObject<Interface> {
 public:
  explicit CNotifyEventBase(uint32_t type) noexcept : m_type{type} {}

  HRESULT GetType(uint32_t* type) noexcept override { return GiveValue(m_type, type); }

  bool IsEqual(INotifyEvent* other) noexcept override {
    uint32_t type = 0;
    return other && SUCCEEDED(other->GetType(&type)) && type == m_type;
  }

 private:
  const uint32_t m_type;
};

class CNotifyEventItem final : public CNotifyEventBase<INotifyEventItem> {
 public:
  // A null text stays null.
  [[nodiscard]] static HRESULT Create(uint32_t type, const wchar_t* text, uint32_t value,
                                      ComPtr<INotifyEventItem>& item) noexcept;

  CNotifyEventItem(uint32_t type, const wchar_t* text, uint32_t value);

  // By type and value; the text does not count.
  bool IsEqual(INotifyEvent* other) noexcept override;
  HRESULT GetText(BSTR* text) noexcept override;
  HRESULT GetValue(uint32_t* value) noexcept override;

 private:
  const Bstr m_text;
  const uint32_t m_value;
};

}  // namespace vo
