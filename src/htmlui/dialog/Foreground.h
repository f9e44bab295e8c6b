#pragma once

#include <windows.h>

namespace vo {

// Where Windows does not allow it, the window flashes instead and the answer is false.
bool BringWindowToFront(HWND window) noexcept;

}  // namespace vo
