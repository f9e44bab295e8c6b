#include "runtime/features/Properties.h"

#include "runtime/Failure.h"
#include "support/DataCollections.h"
#include "support/Text.h"

namespace vo {
namespace {

template <class Getter, class Value>
HRESULT ReadProperty(IQkDataCollection2* collection, Getter getter, uint32_t index,
                     Value& value) noexcept {
  RETURN_HR_IF(E_POINTER, !collection);
  Value read{};
  RETURN_HR_IF(kErrorNotFound, !(collection->*getter)(index, &read));
  value = read;
  return S_OK;
}

}  // namespace

HRESULT QueryBoolProperty(IQkDataCollection2* collection, uint32_t index, bool& value) noexcept {
  return ReadProperty(collection, &IQkDataCollection2::GetBool, index, value);
}

HRESULT QueryDwordProperty(IQkDataCollection2* collection, uint32_t index,
                           uint32_t& value) noexcept {
  return ReadProperty(collection, &IQkDataCollection2::GetDword, index, value);
}

HRESULT GetGuidProperty(IQkDataCollection2* collection, uint32_t index, GUID& value) noexcept {
  return ReadProperty(collection, &IQkDataCollection2::GetGuid, index, value);
}

HRESULT GetQwordProperty(IQkDataCollection2* collection, uint32_t index, uint64_t& value) noexcept {
  return ReadProperty(collection, &IQkDataCollection2::GetQword, index, value);
}

HRESULT GetTextProperty(IQkDataCollection2* collection, uint32_t index,
                        std::wstring& text) noexcept {
  RETURN_HR_IF(E_POINTER, !collection);
  const ComPtr<IQkDataElement> element = GetCollectionElement(collection, index);
  RETURN_HR_IF(kErrorNotFound, !element);
  return CopyElementText(element.Get(), text);
}

HRESULT SetQwordProperty(IQkDataCollection2* collection, uint32_t index, uint64_t value) noexcept {
  RETURN_HR_IF(E_POINTER, !collection);
  RETURN_HR_IF(E_OUTOFMEMORY, !collection->SetQword(index, value));
  return S_OK;
}

HRESULT CopyElementText(IQkDataElement* element, std::wstring& text) noexcept {
  RETURN_HR_IF(E_POINTER, !element);
  return Guarded(E_OUTOFMEMORY, [&] {
    text = ViewOf(element->GetText());
    return S_OK;
  });
}

}  // namespace vo
