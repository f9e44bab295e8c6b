#include "guarantee/popup/PagePlacement.h"

#include <algorithm>
#include <optional>

#include "guarantee/state/BGXState.h"
#include "htmlui/WindowQueries.h"
#include "htmlui/dialog/Dpi.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/ToolbarElements.h"
#include "sdk/html/Window.h"

namespace vo {
namespace {

constexpr const wchar_t* kProductWindowClasses[] = {
    kPopupWindowClass, L"TalvorShield_Skylink_Window", kOrvHTMLDialogClass, kOrvHTMLWindowClass};

constexpr int kWideOffsetX = 9;
constexpr int kMediumDpi = 120;
constexpr LONG kTileLiftAtMediumDpi = 7;
// From the middle of the page to the notification's top left corner.
constexpr POINT kNotificationOffset{-236, -170};

RECT AnchorOfButton(const BGXWindow& window) noexcept {
  if (const auto button = ToolbarElementRect(window.toolbar.Get(), kGuaranteeButtonId))
    return *button;
  const std::optional<RECT> owner = WindowRectOf(OwnerWindowOf(window.browser.Get()));
  return owner ? RECT{owner->left, owner->top, owner->right, owner->top + 1} : RECT{};
}

// An anchor that is all zeros gives way to a line along the top of the browser's client area.
RECT AdjustAnchor(RECT anchor, IBrowserWindow& browser) noexcept {
  if (anchor.left || anchor.top || anchor.right || anchor.bottom) return anchor;
  if (HWND owner = OwnerWindowOf(&browser); GetClientRect(owner, &anchor)) {
    MapWindowPoints(owner, HWND_DESKTOP, reinterpret_cast<POINT*>(&anchor), 2);
    anchor.bottom = anchor.top;
  }
  return anchor;
}

PagePlacement PlaceUnder(const RECT& anchor, const BGXWindow& window) noexcept {
  PagePlacement placement{.anchor = AdjustAnchor(anchor, *window.browser)};
  bool rightAligned = false;
  TRACE_IF_FAILED(window.browser->GetRightAlignFlag(&rightAligned));
  if (!rightAligned && window.Browser() != kBrowserTypeFirefox) placement.offsetX = kWideOffsetX;
  return placement;
}

}  // namespace

PagePlacement PlaceOfferPage(const BGXWindow& window) noexcept {
  PagePlacement placement = PlaceUnder(AnchorOfButton(window), window);
  placement.kind = kPopupKindOfferPage;
  bool toolbarVisible = true;
  TRACE_IF_FAILED(window.browser->GetToolbarVisible(&toolbarVisible));
  if (!toolbarVisible) placement.alignment = kPopupAlignCenter;
  return placement;
}

PagePlacement PlaceTile(const BGXWindow& window) noexcept {
  RECT anchor = AnchorOfButton(window);
  // The monitor that the browser is on, rather than the screen as a whole: on a desktop of mixed
  // monitors only it tells how large the button is drawn.
  if (GetWindowDpi(OwnerWindowOf(window.browser.Get())).x == kMediumDpi) {
    anchor.bottom -= kTileLiftAtMediumDpi;
  }
  return PlaceUnder(anchor, window);
}

HRESULT PlaceNotification(const BGXWindow& window, PagePlacement& placement) noexcept {
  RECT content{};
  RETURN_HR_IF(E_FAIL, FAILED(window.browser->GetContentRect(&content)));
  const POINT middle = CenterOf(content);
  const RECT anchor{middle.x + kNotificationOffset.x, content.top, content.right,
                    middle.y + kNotificationOffset.y};
  placement = {.anchor = AdjustAnchor(anchor, *window.browser)};
  return S_OK;
}

bool NoOtherProductWindowOpen() noexcept {
  return std::ranges::none_of(kProductWindowClasses,
                              [](const wchar_t* name) { return FindWindowW(name, nullptr); });
}

}  // namespace vo
