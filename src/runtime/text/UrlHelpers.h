#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "support/Url.h"
#include "support/ZString.h"

namespace vo {

// CrackUrl for a text that may be null. The parts are views into it.
[[nodiscard]] std::optional<CUrl> CrackUrlNoThrow(const wchar_t* text) noexcept;

// ReduceToSiteDomain of the address's host, or of its whole text when it has none. E_INVALIDARG for
// a null text, E_FAIL for one that is no address; `domain` is then empty.
HRESULT GetRegistrableDomain(ZString url, std::wstring& domain) noexcept;

}  // namespace vo
