#include "htmlui/popup/PopupHooks.h"

#include <optional>

#include "htmlui/WindowQueries.h"
#include "runtime/Failure.h"
#include "sdk/base/Environment.h"
#include "sdk/base/Locks.h"
#include "sdk/html/Window.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr DWORD kAllThreads = 0;
constexpr UINT kLastClientMouseMessage = WM_MOUSEHWHEEL;
constexpr UINT kLastFrameMouseMessage = WM_NCXBUTTONDBLCLK;

struct HookChoice {
  int mouseHookType = WH_MOUSE_LL;
  bool swallowsFullScreenKey = false;
};

constinit qk::CCriticalSection g_choiceLock;
constinit std::optional<HookChoice> g_choice;

// The first pop-up of the process decides, and a kind with a wish of its own changes the type of
// mouse hook for all that follow.
HookChoice ChooseHooks(PopupKind kind, BrowserType browser) noexcept {
  const qk::CScopedLock lock{g_choiceLock};
  if (!g_choice) {
    const bool isProtectedMode = browser == kBrowserTypeIE && qk::IsOsAtLeastVista();
    g_choice = isProtectedMode ? HookChoice{WH_MOUSE, true} : HookChoice{};
  }
  if (kind == kPopupKindTimedPanel) g_choice->mouseHookType = WH_MOUSE;
  if (kind == kPopupKindElementAnchored) {
    g_choice->mouseHookType = browser == kBrowserTypeChrome ? WH_MOUSE_LL : WH_MOUSE;
  }
  return *g_choice;
}

HWND FindVisiblePopup() noexcept {
  HWND popup = FindWindowW(kPopupWindowClass, nullptr);
  return IsWindowVisible(popup) ? popup : nullptr;
}

bool IsMouseMessage(WPARAM message) noexcept {
  return (message >= WM_MOUSEMOVE && message <= kLastClientMouseMessage) ||
         (message >= WM_NCMOUSEMOVE && message <= kLastFrameMouseMessage);
}

template <class Event>
LRESULT CALLBACK MouseProcedure(int code, WPARAM message, LPARAM event) noexcept {
  if (code == HC_ACTION && IsMouseMessage(message)) {
    if (HWND popup = FindVisiblePopup()) {
      const POINT point = reinterpret_cast<const Event*>(event)->pt;
      SendMessageW(popup, PopupMouseMessage(), message, MAKELPARAM(point.x, point.y));
    }
  }
  return CallNextHookEx(nullptr, code, message, event);
}

LRESULT CALLBACK KeyboardProcedure(int code, WPARAM key, LPARAM flags) noexcept {
  if (code >= 0 && key == VK_F11) return TRUE;
  return CallNextHookEx(nullptr, code, key, flags);
}

bool IsContentWindowMove(const CWPRETSTRUCT& call, bool inChrome) noexcept {
  if (call.message != WM_WINDOWPOSCHANGED && !(inChrome && call.message == WM_WINDOWPOSCHANGING)) {
    return false;
  }
  const CClassName name{call.hwnd};
  return StartsWithNoCase(name, L"Shell DocObject View") ||
         StartsWithNoCase(name, L"MozillaWindowClass") ||
         (inChrome && StartsWithNoCase(name, kOrvHTMLWindowClass));
}

template <bool inChrome>
LRESULT CALLBACK ContentWindowProcedure(int code, WPARAM wParam, LPARAM lParam) noexcept {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && IsContentWindowMove(*call, inChrome)) {
    if (HWND popup = FindVisiblePopup()) {
      PostMessageW(popup, PopupContentMovedMessage(), call->message, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

UniqueHook SetHook(int type, HOOKPROC procedure, DWORD thread) noexcept {
  HMODULE module = thread == kAllThreads ? ThisModule() : nullptr;
  UniqueHook hook{SetWindowsHookExW(type, procedure, module, thread)};
  if (!hook) TraceError(L"No hook of type {}: error {}", type, GetLastError());
  return hook;
}

}  // namespace

// Registered on first use, so that the mouse hook also has its message in a process that it was
// only loaded into.
UINT PopupMouseMessage() noexcept {
  static const UINT message = RegisterWindowMessageW(L"ORV_MHM_LL_POPUP");
  return message;
}

UINT PopupContentMovedMessage() noexcept {
  static const UINT message = RegisterWindowMessageW(L"ORV_WNDPROCMSG_POPUP");
  return message;
}

void CPopupHooks::Install(PopupKind kind, BrowserType browser) noexcept {
  const HookChoice choice = ChooseHooks(kind, browser);
  m_mouse = SetHook(choice.mouseHookType,
                    choice.mouseHookType == WH_MOUSE_LL ? MouseProcedure<MSLLHOOKSTRUCT>
                                                        : MouseProcedure<MOUSEHOOKSTRUCT>,
                    kAllThreads);
  if (choice.swallowsFullScreenKey) {
    m_keyboard = SetHook(WH_KEYBOARD, KeyboardProcedure, GetCurrentThreadId());
  }
  if (kind == kPopupKindElementAnchored) {
    m_contentWindows = SetHook(WH_CALLWNDPROCRET,
                               browser == kBrowserTypeChrome ? ContentWindowProcedure<true>
                                                             : ContentWindowProcedure<false>,
                               GetCurrentThreadId());
  }
}

}  // namespace vo
