#include "tests/support/Popups.h"

#include <algorithm>
#include <stdexcept>

#include "htmlui/popup/PopupWindowImpl.h"

namespace vo {
namespace {

struct Hook {
  HHOOK handle;
  int type;
};

std::vector<Hook> g_hooks;

HHOOK WINAPI SetHook(int type, HOOKPROC procedure, HINSTANCE module, DWORD thread) {
  HHOOK hook = standin::SystemFunction<decltype(SetWindowsHookExW)>(
      L"user32.dll", "SetWindowsHookExW")(type, procedure, module, thread);
  if (hook) g_hooks.push_back({hook, type});
  return hook;
}

BOOL WINAPI RemoveHook(HHOOK hook) {
  std::erase_if(g_hooks, [&](const Hook& known) { return known.handle == hook; });
  return standin::SystemFunction<decltype(UnhookWindowsHookEx)>(L"user32.dll",
                                                                "UnhookWindowsHookEx")(hook);
}

// Only a timer that is running can be killed.
bool FireIfRunning(HWND popup, PopupTimer timer) {
  if (!popup || !KillTimer(popup, timer)) return false;
  SendMessageW(popup, WM_TIMER, timer, 0);
  return true;
}

}  // namespace

CPlainWindow::CPlainWindow(const wchar_t* className, const WindowOptions& options) {
  if (FAILED(Create({.name = className, .background = GetSysColorBrush(COLOR_BTNFACE)}, options))) {
    throw std::runtime_error{"the window cannot be created"};
  }
}

LRESULT CPlainWindow::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DefWindowProcW(window, message, wParam, lParam);
}

CBareBrowserWindows::CBareBrowserWindows()
    : m_top{L"BareBrowser", {.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, .bounds = kTopRect}},
      m_page{L"Shell DocObject View",
             {.parent = m_top.Handle(), .style = WS_CHILD | WS_VISIBLE, .bounds = kPageRect}} {
  SetForegroundWindow(Top());
}

CHookWatch::CHookWatch(HMODULE module) noexcept
    : m_set{module, "SetWindowsHookExW", SetHook},
      m_remove{module, "UnhookWindowsHookEx", RemoveHook} {
  // Noting a hook must not meet an allocation fault that is meant for the library.
  constexpr size_t kMoreThanEverNeeded = 16;
  g_hooks.reserve(kMoreThanEverNeeded);
}

std::vector<int> CHookWatch::Types() const {
  std::vector<int> types(g_hooks.size());
  std::ranges::transform(g_hooks, types.begin(), &Hook::type);
  return types;
}

HWND FindPopupWindow() {
  HWND popup = FindWindowW(kPopupWindowClass, nullptr);
  return GetWindowThreadProcessId(popup, nullptr) == GetCurrentThreadId() ? popup : nullptr;
}

standin::CLiveDocument ShowPendingPopup() {
  HWND popup = FindPopupWindow();
  FireIfRunning(popup, kPopupTimerDeferredShow);
  if (!IsWindowVisible(popup)) throw std::runtime_error{"no pop-up is ready to be shown"};
  standin::PumpMessages();
  return standin::CLiveDocument{GetWindow(popup, GW_CHILD)};
}

bool ExpireAutoClose() { return FireIfRunning(FindPopupWindow(), kPopupTimerAutoClose); }

}  // namespace vo
