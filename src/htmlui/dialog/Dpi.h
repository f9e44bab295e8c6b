#pragma once

#include <windows.h>

namespace vo {

struct Dpi {
  int x = USER_DEFAULT_SCREEN_DPI;
  int y = USER_DEFAULT_SCREEN_DPI;

  bool operator==(const Dpi&) const = default;
};

// Of the desktop, for a handle that is no window.
[[nodiscard]] Dpi GetWindowDpi(HWND window) noexcept;

// Lowered, where it is not the standard one, until a window of 800 by 600 fits on the screen.
[[nodiscard]] Dpi ClampDpi(Dpi dpi, SIZE screen) noexcept;
[[nodiscard]] Dpi GetClampedDesktopDpi() noexcept;

[[nodiscard]] SIZE ScaleToDpi(SIZE size, Dpi dpi) noexcept;

}  // namespace vo
