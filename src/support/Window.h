#pragma once

#include <windows.h>

namespace vo {

struct WindowClass {
  const wchar_t* name;
  UINT style = 0;
  HBRUSH background = nullptr;
};

struct WindowOptions {
  HWND parent = nullptr;
  const wchar_t* title = L"";
  DWORD style = 0;
  DWORD extendedStyle = 0;
  RECT bounds{};
};

// A window whose messages come to an object.
//
// Its class is unregistered when the module ends, so that nothing points into a library that has
// been unloaded.
class CWindowImpl {
 public:
  CWindowImpl(const CWindowImpl&) = delete;
  CWindowImpl& operator=(const CWindowImpl&) = delete;

  // Null before the window is created and after it is destroyed.
  [[nodiscard]] HWND Handle() const noexcept { return m_window; }

 protected:
  CWindowImpl() noexcept = default;
  // Destroys a window that is still there, without telling the derived class.
  virtual ~CWindowImpl();

  [[nodiscard]] HRESULT Create(const WindowClass& windowClass,
                               const WindowOptions& options) noexcept;
  void Destroy() noexcept;

  // Passes what it does not handle to DefWindowProcW. Handle() is already null at WM_NCDESTROY.
  // The object may end its own life in here: nothing touches it afterwards.
  virtual LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept = 0;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept;

  HWND m_window = nullptr;
};

}  // namespace vo
