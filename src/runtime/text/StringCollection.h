#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "sdk/StringCollection.h"
#include "support/Bstr.h"

namespace vo {

// Its builder fills it before handing it out; from then on it is only read.
class CStringCollection final : public CObject<IStringCollection> {
 public:
  // Makes the collection a copy of the strings. E_FAIL, and no change, when out of memory.
  [[nodiscard]] HRESULT Assign(std::span<const Bstr> strings) noexcept;
  [[nodiscard]] HRESULT Assign(std::span<const std::wstring> strings) noexcept;

  HRESULT GetAt(uint32_t index, BSTR* text) noexcept override;
  HRESULT GetCount(uint32_t* count) noexcept override;

 private:
  std::vector<Bstr> m_strings;
};

}  // namespace vo
