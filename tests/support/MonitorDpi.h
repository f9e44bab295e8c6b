#pragma once

#include <shellscalingapi.h>

#include <string_view>

#include "platform/common/ImportPatch.h"
#include "platform/probe/Probe.h"

namespace vo {

// While it lives, one module sees the monitor of one window at a DPI of its own, every other
// monitor at the standard DPI, and the screen's device context at a third. Under Wine they all
// answer alike, so a test could not tell otherwise which of them was asked.
class CMonitorDpi {
 public:
  CMonitorDpi(HWND window, int windowDpi, int screenDpi,
              HMODULE module = GetModuleHandleW(nullptr)) noexcept
      : m_monitor{module, "MonitorFromWindow", (CaptureOriginals(), &MonitorOf)},
        m_export{module, "GetProcAddress", &ExportOf},
        m_caps{module, "GetDeviceCaps", &CapsOf} {
    s_window = window;
    s_windowDpi = windowDpi;
    s_screenDpi = screenDpi;
    // The library asks the monitors only of a system that has them, and where they are loaded.
    standin::probe::SetKnob("qkBase.IsOsAtLeastWin81", 1);
    LoadLibraryW(L"shcore.dll");
  }

 private:
  // The module's own calls of these would come back here once it is patched.
  static void CaptureOriginals() noexcept {
    s_monitorFromWindow = &MonitorFromWindow;
    s_getProcAddress = &GetProcAddress;
    s_getDeviceCaps = &GetDeviceCaps;
  }

  // Monitors are asked right after they were found, so the last window asked for one is theirs.
  static HMONITOR WINAPI MonitorOf(HWND window, DWORD flags) {
    s_asked = window;
    return s_monitorFromWindow(window, flags);
  }
  static HRESULT WINAPI DpiOf(HMONITOR, MONITOR_DPI_TYPE, UINT* x, UINT* y) {
    *x = *y = s_asked == s_window ? s_windowDpi : USER_DEFAULT_SCREEN_DPI;
    return S_OK;
  }
  static FARPROC WINAPI ExportOf(HMODULE module, LPCSTR name) {
    if (!IS_INTRESOURCE(name) && std::string_view{name} == "GetDpiForMonitor") {
      return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&DpiOf));
    }
    return s_getProcAddress(module, name);
  }
  static int WINAPI CapsOf(HDC context, int index) {
    return index == LOGPIXELSX || index == LOGPIXELSY ? s_screenDpi
                                                      : s_getDeviceCaps(context, index);
  }

  static inline decltype(&MonitorFromWindow) s_monitorFromWindow = nullptr;
  static inline decltype(&GetProcAddress) s_getProcAddress = nullptr;
  static inline decltype(&GetDeviceCaps) s_getDeviceCaps = nullptr;
  static inline HWND s_window = nullptr;
  static inline HWND s_asked = nullptr;
  static inline int s_windowDpi = USER_DEFAULT_SCREEN_DPI;
  static inline int s_screenDpi = USER_DEFAULT_SCREEN_DPI;
  standin::CImportPatch m_monitor;
  standin::CImportPatch m_export;
  standin::CImportPatch m_caps;
};

}  // namespace vo
