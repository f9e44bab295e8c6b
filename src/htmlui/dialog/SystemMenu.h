// The system menu of a window that has no frame to open it from.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

namespace vo {

struct SystemMenuItem {
  UINT command;
  bool enabled;
};

[[nodiscard]] std::array<SystemMenuItem, 5> SystemMenuItems(DWORD windowStyle,
                                                            bool sizeable) noexcept;

struct SystemMenuPlace {
  POINT point;
  bool rightAligned;
};

// At the document's menu button, opening towards the middle of the window; without a button, at the
// window's corner. All is in screen coordinates.
[[nodiscard]] SystemMenuPlace PlaceSystemMenu(const RECT& window,
                                              const std::optional<RECT>& button) noexcept;

// Answers the command that the user chose, or 0.
[[nodiscard]] UINT TrackSystemMenu(HWND window, bool sizeable, SystemMenuPlace place) noexcept;

}  // namespace vo
