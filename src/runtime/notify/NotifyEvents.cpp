#include "runtime/notify/NotifyEvents.h"

namespace vo {

HRESULT CNotifyEventItem::Create(uint32_t type, const wchar_t* text, uint32_t value,
                                 ComPtr<INotifyEventItem>& item) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    item = MakeObject<CNotifyEventItem>(type, text, value);
    return S_OK;
  });
}

CNotifyEventItem::CNotifyEventItem(uint32_t type, const wchar_t* text, uint32_t value)
    : CNotifyEventBase{type}, m_text{text ? Bstr{text} : Bstr{}}, m_value{value} {}

bool CNotifyEventItem::IsEqual(INotifyEvent* other) noexcept {
  const ComPtr<INotifyEventItem> item = Query<INotifyEventItem>(other);
  uint32_t value = 0;
  return CNotifyEventBase::IsEqual(item.Get()) && SUCCEEDED(item->GetValue(&value)) &&
         value == m_value;
}

// A copy that cannot be made is a failure, not the null text of an event that has none.
HRESULT CNotifyEventItem::GetText(BSTR* text) noexcept { RETURN_HR(m_text.CopyTo(text)); }

HRESULT CNotifyEventItem::GetValue(uint32_t* value) noexcept { return GiveValue(m_value, value); }

}  // namespace vo
