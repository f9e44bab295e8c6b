// Objects of whichever installed component serves their class.
#pragma once

#include "sdk/Object.h"
#include "support/ComPtr.h"

namespace vo {

// S_OK, or the failure as an HRESULT: E_OUTOFMEMORY when the base library has no creation service.
[[nodiscard]] HRESULT CreateObjectByClsid(const GUID& classId, const GUID& iid,
                                          void** out) noexcept;

template <class Interface>
[[nodiscard]] HRESULT CreateObjectByClsid(const GUID& classId, ComPtr<Interface>& out) noexcept {
  return CreateObjectByClsid(classId, IdOf<Interface>(), out.PutVoid());
}

}  // namespace vo
