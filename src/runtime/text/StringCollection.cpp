#include "runtime/text/StringCollection.h"

#include "runtime/Failure.h"
#include "runtime/OutParameter.h"

namespace vo {

HRESULT CStringCollection::Assign(std::span<const Bstr> strings) noexcept {
  return Guarded(E_FAIL, [&]() -> HRESULT {
    // Copied aside first: a copy that fails must not leave a list that is part old, part new.
    std::vector<Bstr> copies;
    for (const Bstr& text : strings) {
      RETURN_HR_IF(E_FAIL, FAILED(text.CopyTo(copies.emplace_back().Put())));
    }
    m_strings = std::move(copies);
    return S_OK;
  });
}

HRESULT CStringCollection::Assign(std::span<const std::wstring> strings) noexcept {
  return Guarded(E_FAIL, [&] {
    m_strings = std::vector<Bstr>(strings.begin(), strings.end());
    return S_OK;
  });
}

HRESULT CStringCollection::GetAt(uint32_t index, BSTR* text) noexcept {
  RETURN_HR_IF(E_INVALIDARG, index >= m_strings.size());
  RETURN_HR(m_strings[index].CopyTo(text));
}

HRESULT CStringCollection::GetCount(uint32_t* count) noexcept {
  return GiveValue(static_cast<uint32_t>(m_strings.size()), count);
}

}  // namespace vo
