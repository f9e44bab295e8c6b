#include "htmlui/popup/PopupBrowser.h"

#include <algorithm>

#include "htmlui/WindowQueries.h"
#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"

namespace vo {
namespace {

constexpr uint32_t kFirstVersionToLoseFocus = 9;
constexpr int kUsualBorderWidth = 8;

template <class Object>
std::optional<RECT> RectOf(const ComPtr<Object>& object) noexcept {
  RECT rect{};
  if (!object || FAILED(object->GetRect(&rect))) return std::nullopt;
  return rect;
}

HWND ParentOrOwnerOf(HWND window) noexcept {
  return HasStyle(window, WS_CHILD) ? GetParent(window) : GetWindow(window, GW_OWNER);
}

}  // namespace

void CPopupBrowser::Attach(IBrowserWindow& browser) noexcept {
  m_browser = &browser;
  TRACE_IF_FAILED(browser.GetBrowserType(&m_type));
  if (m_type == kBrowserTypeIE) {
    uint32_t minor = 0;
    TRACE_IF_FAILED(browser.GetVersion(&m_internetExplorerVersion, &minor));
  }
  TRACE_IF_FAILED(browser.GetTopWindow(&m_topWindow));
}

HRESULT CPopupBrowser::AttachToolbar(IUIHost* host, WindowId windowId) noexcept {
  RETURN_HR_IF(E_FAIL, !host || windowId == 0);
  RETURN_HR_IF(E_FAIL, FAILED(GetToolbarDocument(m_toolbar, host, windowId)));
  RETURN_HR_IF(E_FAIL, host->GetWindowService(windowId, IID_IBrowserHostWindow,
                                              m_hostWindow.PutVoid()) != S_OK);
  return S_OK;
}

bool CPopupBrowser::IsUsableOwner(HWND owner) const noexcept {
  if (!IsWindow(owner)) return false;
  if (m_type != kBrowserTypeIE && !IsWindowVisible(owner)) return false;
  HWND top = owner;
  while (HWND above = ParentOrOwnerOf(top)) top = above;
  return !IsIconic(top);
}

std::optional<RECT> CPopupBrowser::HostWindowRect() const noexcept { return RectOf(m_hostWindow); }

std::optional<RECT> CPopupBrowser::ContentRect() const noexcept {
  RECT rect{};
  if (!m_browser || FAILED(m_browser->GetContentRect(&rect))) return std::nullopt;
  return rect;
}

std::optional<RECT> CPopupBrowser::ContentArea() const noexcept {
  std::optional<RECT> area = ContentRect();
  if (!area) return std::nullopt;
  for (const std::optional<RECT>& bar : {RectOf(m_toolbar), RectOf(m_hostWindow)}) {
    if (bar) area->top = std::max(area->top, bar->bottom);
  }
  return area;
}

std::optional<RECT> CPopupBrowser::Interior() const noexcept {
  std::optional<RECT> rect = WindowRectOf(m_topWindow);
  if (!rect) return std::nullopt;
  WINDOWINFO info{.cbSize = sizeof(info)};
  if (!GetWindowInfo(m_topWindow, &info)) {
    info.cxWindowBorders = info.cyWindowBorders = kUsualBorderWidth;
  }
  InflateRect(&*rect, -static_cast<int>(info.cxWindowBorders),
              -static_cast<int>(info.cyWindowBorders));
  return rect;
}

bool CPopupBrowser::HasLeftScrollBar() const noexcept {
  HWND page = nullptr;
  return m_browser && SUCCEEDED(m_browser->GetOwnerWindow(&page)) &&
         HasExtendedStyle(page, WS_EX_LEFTSCROLLBAR);
}

void CPopupBrowser::TakeFocusBack() const noexcept {
  if (m_internetExplorerVersion < kFirstVersionToLoseFocus || !IsWindow(m_topWindow)) return;
  // A modal dialog that the pop-up has opened has disabled the browser, and needs the focus itself.
  if (!IsWindowEnabled(m_topWindow)) return;
  if (!SetForegroundWindow(m_topWindow)) {
    TraceError(L"The browser did not take the focus back: error {}", GetLastError());
  }
}

}  // namespace vo
