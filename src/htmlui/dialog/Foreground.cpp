#include "htmlui/dialog/Foreground.h"

#include "runtime/Failure.h"
#include "support/ScopeExit.h"

namespace vo {
namespace {

bool SetForeground(HWND window) noexcept {
  if (SetForegroundWindow(window)) return true;
  TraceError(L"The window was refused the foreground: error {}", GetLastError());
  return false;
}

// Windows hands the foreground only to a thread that shares the input of its present holder.
bool TakeForegroundWithinProcess(HWND window) noexcept {
  DWORD process = 0;
  const DWORD holder = GetWindowThreadProcessId(GetForegroundWindow(), &process);
  const DWORD self = GetCurrentThreadId();
  if (holder == self) return SetForeground(window);
  if (process != GetCurrentProcessId() || !AttachThreadInput(self, holder, TRUE)) return false;
  const ScopeExit detach{[&] { AttachThreadInput(self, holder, FALSE); }};
  return SetForeground(window);
}

}  // namespace

bool BringWindowToFront(HWND window) noexcept {
  if (!IsWindow(window)) {
    TraceError(L"There is no window to bring to the front");
    return false;
  }
  if (IsIconic(window)) {
    ShowWindow(window, SW_RESTORE);
    FlashWindow(window, TRUE);
    return true;
  }
  if (GetForegroundWindow() == window || TakeForegroundWithinProcess(window) ||
      SetForeground(window)) {
    return true;
  }
  FlashWindow(window, TRUE);
  return false;
}

}  // namespace vo
