#include "htmlui/WindowQueries.h"

namespace vo {

std::optional<RECT> WindowRectOf(HWND window) noexcept {
  RECT rect{};
  if (!window || !GetWindowRect(window, &rect)) return std::nullopt;
  return rect;
}

std::optional<RECT> WorkAreaAt(POINT point) noexcept {
  MONITORINFO info{.cbSize = sizeof(info)};
  if (!GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) {
    return std::nullopt;
  }
  return info.rcWork;
}

bool HasStyle(HWND window, DWORD style) noexcept {
  return (GetWindowLongPtrW(window, GWL_STYLE) & style) != 0;
}

bool HasExtendedStyle(HWND window, DWORD style) noexcept {
  return (GetWindowLongPtrW(window, GWL_EXSTYLE) & style) != 0;
}

CClassName::CClassName(HWND window) noexcept {
  m_length = GetClassNameW(window, m_text.data(), static_cast<int>(m_text.size()));
}

}  // namespace vo
