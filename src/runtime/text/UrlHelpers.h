#pragma once

#include <windows.h>

#include <string>

#include "support/ZString.h"

namespace vo {

// ReduceToSiteDomain of the address's host, or of its whole text when it has none. E_INVALIDARG for
// a null text, E_FAIL for one that is no address; `domain` is then empty.
HRESULT GetRegistrableDomain(ZString url, std::wstring& domain) noexcept;

}  // namespace vo
