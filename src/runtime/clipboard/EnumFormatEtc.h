#pragma once

#include <objidl.h>

#include <cstdint>
#include <span>

#include "runtime/Object.h"

namespace vo {

// Walks a table of formats that outlives it, none of which names a target device.
class CEnumFormatEtc final : public CObject<IEnumFORMATETC> {
 public:
  [[nodiscard]] static HRESULT Create(std::span<const FORMATETC> formats, uint64_t position,
                                      IEnumFORMATETC** out) noexcept;

  CEnumFormatEtc(std::span<const FORMATETC> formats, uint64_t position) noexcept
      : m_formats{formats}, m_position{position} {}

  HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) noexcept override;
  HRESULT Skip(ULONG count) noexcept override;
  HRESULT Reset() noexcept override;
  HRESULT Clone(IEnumFORMATETC** out) noexcept override;

 private:
  const std::span<const FORMATETC> m_formats;
  uint64_t m_position;  // Skip may take it past the end
};

}  // namespace vo
