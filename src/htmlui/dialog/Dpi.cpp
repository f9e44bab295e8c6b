#include "htmlui/dialog/Dpi.h"

#include <shellscalingapi.h>

#include <algorithm>
#include <optional>

#include "sdk/base/Environment.h"
#include "support/Handles.h"
#include "support/ScopeExit.h"

namespace vo {
namespace {

constexpr double kLargestWindowWidth = 800;
constexpr double kLargestWindowHeight = 600;

// The library is not ours to load: a process without it does not know the DPI of single monitors.
std::optional<Dpi> MonitorDpi(HWND window) noexcept {
  HMODULE shellCore = qk::IsOsAtLeastWin81() ? GetModuleHandleW(L"SHCORE.DLL") : nullptr;
  auto* getDpi =
      shellCore ? FindExport<decltype(GetDpiForMonitor)>(shellCore, "GetDpiForMonitor") : nullptr;
  HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  UINT x = 0;
  UINT y = 0;
  if (!getDpi || FAILED(getDpi(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x == 0 || y == 0) {
    return std::nullopt;
  }
  return Dpi{static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace

Dpi GetWindowDpi(HWND window) noexcept {
  if (!IsWindow(window)) window = GetDesktopWindow();
  if (const std::optional<Dpi> dpi = MonitorDpi(window)) return *dpi;

  HDC context = GetDC(window);
  if (!context) return {};
  const ScopeExit release{[&] { ReleaseDC(window, context); }};
  return {GetDeviceCaps(context, LOGPIXELSX), GetDeviceCaps(context, LOGPIXELSY)};
}

Dpi ClampDpi(Dpi dpi, SIZE screen) noexcept {
  if (dpi == Dpi{}) return dpi;
  const auto [shortSide, longSide] = std::minmax(screen.cx, screen.cy);
  const double fit = std::min(shortSide / kLargestWindowHeight, longSide / kLargestWindowWidth);
  const int clamped = std::min({dpi.x, dpi.y, static_cast<int>(fit * USER_DEFAULT_SCREEN_DPI)});
  return {clamped, clamped};
}

Dpi GetClampedDesktopDpi() noexcept {
  return ClampDpi(GetWindowDpi(GetDesktopWindow()),
                  {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

SIZE ScaleToDpi(SIZE size, Dpi dpi) noexcept {
  return {MulDiv(size.cx, dpi.x, USER_DEFAULT_SCREEN_DPI),
          MulDiv(size.cy, dpi.y, USER_DEFAULT_SCREEN_DPI)};
}

}  // namespace vo
