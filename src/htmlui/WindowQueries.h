// Small questions about windows and the screen. All of them take a handle that is no window.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string_view>

namespace vo {

[[nodiscard]] constexpr LONG Width(const RECT& rect) noexcept { return rect.right - rect.left; }
[[nodiscard]] constexpr LONG Height(const RECT& rect) noexcept { return rect.bottom - rect.top; }

[[nodiscard]] constexpr POINT CenterOf(const RECT& rect) noexcept {
  return {rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
}

[[nodiscard]] constexpr RECT MakeRect(POINT corner, SIZE size) noexcept {
  return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

[[nodiscard]] constexpr RECT Moved(const RECT& rect, LONG dx, LONG dy) noexcept {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

[[nodiscard]] std::optional<RECT> WindowRectOf(HWND window) noexcept;

// Of the monitor that is nearest to the point.
[[nodiscard]] std::optional<RECT> WorkAreaAt(POINT point) noexcept;

[[nodiscard]] bool HasStyle(HWND window, DWORD style) noexcept;
[[nodiscard]] bool HasExtendedStyle(HWND window, DWORD style) noexcept;

// Reads a window's class name without allocating, as a hook procedure has to.
class CClassName {
 public:
  explicit CClassName(HWND window) noexcept;

  operator std::wstring_view() const noexcept { return {m_text.data(), m_length}; }

 private:
  std::array<wchar_t, 256> m_text;
  size_t m_length;
};

}  // namespace vo
