#include "runtime/clipboard/EnumFormatEtc.h"

#include "runtime/Failure.h"

namespace vo {

HRESULT CEnumFormatEtc::Create(std::span<const FORMATETC> formats, uint64_t position,
                               IEnumFORMATETC** out) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !out || formats.empty());
  return Guarded(E_OUTOFMEMORY, [&] {
    *out = MakeObject<CEnumFormatEtc>(formats, position).Detach();
    return S_OK;
  });
}

HRESULT CEnumFormatEtc::Next(ULONG count, FORMATETC* formats, ULONG* fetched) noexcept {
  RETURN_HR_IF(E_INVALIDARG, count == 0 || !formats);
  ULONG copied = 0;
  while (copied < count && m_position < m_formats.size()) {
    formats[copied++] = m_formats[m_position++];
  }
  if (fetched) *fetched = copied;
  return copied == count ? S_OK : S_FALSE;
}

HRESULT CEnumFormatEtc::Skip(ULONG count) noexcept {
  m_position += count;
  return m_position > m_formats.size() ? S_FALSE : S_OK;
}

HRESULT CEnumFormatEtc::Reset() noexcept {
  m_position = 0;
  return S_OK;
}

HRESULT CEnumFormatEtc::Clone(IEnumFORMATETC** out) noexcept {
  return Create(m_formats, m_position, out);
}

}  // namespace vo
