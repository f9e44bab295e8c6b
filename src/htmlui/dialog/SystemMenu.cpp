#include "htmlui/dialog/SystemMenu.h"

#include <algorithm>

#include "htmlui/WindowQueries.h"

namespace vo {
namespace {

POINT KeepOnScreen(POINT point) noexcept {
  if (MonitorFromPoint(point, MONITOR_DEFAULTTONULL)) return point;
  const std::optional<RECT> area = WorkAreaAt(point);
  return {area ? std::clamp(point.x, area->left, area->right) : point.x, point.y};
}

}  // namespace

std::array<SystemMenuItem, 5> SystemMenuItems(DWORD windowStyle, bool sizeable) noexcept {
  const bool maximized = (windowStyle & WS_MAXIMIZE) != 0;
  const bool minimized = (windowStyle & WS_MINIMIZE) != 0;
  const bool restored = !maximized && !minimized;
  // Sizing from the menu is for the windows that the document lets the user size.
  return {{{SC_RESTORE, !restored},
           {SC_MOVE, restored},
           {SC_SIZE, restored && sizeable},
           {SC_MINIMIZE, !minimized && (windowStyle & WS_MINIMIZEBOX) != 0},
           {SC_MAXIMIZE, !maximized && sizeable}}};
}

SystemMenuPlace PlaceSystemMenu(const RECT& window, const std::optional<RECT>& button) noexcept {
  const RECT origin = button.value_or(window);
  const bool isOnRight = origin.left > window.left + Width(window) / 2;
  return {.point = {isOnRight ? origin.right : origin.left, origin.top}, .rightAligned = isOnRight};
}

UINT TrackSystemMenu(HWND window, bool sizeable, SystemMenuPlace place) noexcept {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return 0;
  for (const SystemMenuItem item : SystemMenuItems(GetWindowLongW(window, GWL_STYLE), sizeable)) {
    EnableMenuItem(menu, item.command, item.enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED);
  }
  const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_HORNEGANIMATION |
                     (place.rightAligned ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
  const POINT point = KeepOnScreen(place.point);
  return TrackPopupMenuEx(menu, flags, point.x, point.y, window, nullptr);
}

}  // namespace vo
