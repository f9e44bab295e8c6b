// Values of the product's registry key that tell one installation from another.
#pragma once

#include <windows.h>

#include <string>

namespace vo {

[[nodiscard]] bool IsProductSiloSet() noexcept;

// Empty on failure.
[[nodiscard]] HRESULT GetChromeExtensionId(std::wstring& id) noexcept;

}  // namespace vo
