// The base library's data objects, with owners. Whatever cannot be made or found is empty.
#pragma once

#include <string_view>

#include "sdk/base/DataCollections.h"
#include "support/ComPtr.h"

namespace qk {

[[nodiscard]] inline vo::ComPtr<IQkDataCollection2> CreateDataCollection() noexcept {
  return vo::ComPtr<IQkDataCollection2>::Adopt(QkCreateDataCollection());
}

[[nodiscard]] inline vo::ComPtr<IQkDataElement> CreateStringValue(const wchar_t* text) noexcept {
  return vo::ComPtr<IQkDataElement>::Adopt(QkCreateStringValue(text));
}

[[nodiscard]] inline vo::ComPtr<IQkBinaryValue> CreateBinaryValue() noexcept {
  return vo::ComPtr<IQkBinaryValue>::Adopt(QkCreateBinaryValue());
}

}  // namespace qk

namespace vo {

[[nodiscard]] inline ComPtr<IQkDataCollection> QueryDataCollection(IOrvBase* object) noexcept {
  return Query<IQkDataCollection>(object);
}

[[nodiscard]] inline ComPtr<IQkDataCollection2> QueryDataCollection2(IOrvBase* object) noexcept {
  return Query<IQkDataCollection2>(object);
}

template <class Interface>
[[nodiscard]] ComPtr<Interface> QueryItem(IQkDataCollection* collection, uint32_t index) noexcept {
  ComPtr<IOrvBase> item;
  if (!collection || !collection->GetItem(index, item.Put())) return nullptr;
  return Query<Interface>(item);
}

inline constexpr auto& GetCollectionElement = QueryItem<IQkDataElement>;
inline constexpr auto& GetCollectionItem = QueryItem<IQkDataCollection2>;

// Good while the element lives, and ends in a terminator. No element reads as empty text.
[[nodiscard]] inline std::wstring_view ViewOf(const ComPtr<IQkDataElement>& element) noexcept {
  return element ? std::wstring_view{element->GetText(), element->GetLength()} : L"";
}

}  // namespace vo
