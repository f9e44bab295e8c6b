#pragma once

#include <string>

namespace vo {

// The display name of the product's search provider, from the first resource module that has it.
[[nodiscard]] bool SafeLoadString(std::wstring& text) noexcept;

}  // namespace vo
