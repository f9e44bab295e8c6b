// Finding the elements of a window's toolbar. Without a document there are none.
#pragma once

#include <optional>

#include "sdk/host/Toolbar.h"
#include "support/ComPtr.h"

namespace vo {

[[nodiscard]] ComPtr<IToolbarElement> FindToolbarElement(IToolbarDocument* document,
                                                         const wchar_t* id) noexcept;

// On the screen.
[[nodiscard]] std::optional<RECT> ToolbarElementRect(IToolbarDocument* document,
                                                     const wchar_t* id) noexcept;

}  // namespace vo
