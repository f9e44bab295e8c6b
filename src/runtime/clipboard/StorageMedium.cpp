#include "runtime/clipboard/StorageMedium.h"

#include <cstring>

#include "runtime/Failure.h"
#include "support/Handles.h"

namespace vo {
namespace {

CStorageMedium DuplicateGlobalMemory(HGLOBAL block) noexcept {
  const size_t size = block ? GlobalSize(block) : 0;
  const auto* bytes = static_cast<const std::byte*>(size != 0 ? GlobalLock(block) : nullptr);
  if (!bytes) {
    TRACE_IF_FAILED(LastErrorAsHResult());
    return {};
  }
  const Unique<HGLOBAL, GlobalUnlock> locked{block};
  return CStorageMedium::FromBytes({bytes, size});
}

}  // namespace

CStorageMedium CStorageMedium::FromBytes(std::span<const std::byte> bytes) noexcept {
  // The handle of a fixed block is its address.
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, bytes.size());
  if (!block) return {};
  std::memcpy(block, bytes.data(), bytes.size());
  return CStorageMedium{{.tymed = TYMED_HGLOBAL, .hGlobal = block}};
}

CStorageMedium CStorageMedium::Share(const STGMEDIUM& source) noexcept {
  if (source.tymed == TYMED_ISTREAM && source.pstm) source.pstm->AddRef();
  if (source.tymed == TYMED_ISTORAGE && source.pstg) source.pstg->AddRef();
  if (source.pUnkForRelease) source.pUnkForRelease->AddRef();
  return CStorageMedium{source};
}

HRESULT CStorageMedium::Copy(const STGMEDIUM& source, CStorageMedium& copy) noexcept {
  if (IsShareable(source)) {
    copy = Share(source);
    return S_OK;
  }
  RETURN_HR_IF(DV_E_TYMED, source.tymed != TYMED_HGLOBAL);
  copy = DuplicateGlobalMemory(source.hGlobal);
  RETURN_HR_IF(E_OUTOFMEMORY, !copy);
  return S_OK;
}

}  // namespace vo
