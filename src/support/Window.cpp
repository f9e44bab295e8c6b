#include "support/Window.h"

#include <array>
#include <atomic>

#include "support/Files.h"
#include "support/HResult.h"

namespace vo {
namespace {

// Windows does not unregister a library's classes when it is unloaded.
class CRegisteredClasses {
 public:
  ~CRegisteredClasses() {
    for (const ATOM atom : m_atoms) {
      if (atom) UnregisterClassW(MAKEINTRESOURCEW(atom), ThisModule());
    }
  }

  void Add(ATOM atom) noexcept {
    if (const size_t slot = m_count++; slot < m_atoms.size()) m_atoms[slot] = atom;
  }

 private:
  std::array<ATOM, 16> m_atoms{};
  std::atomic<size_t> m_count = 0;
};

constinit CRegisteredClasses g_registeredClasses;

// Among the window's extra bytes, which leaves its user data to the derived class.
constexpr int kObjectSlot = 0;

}  // namespace

CWindowImpl::~CWindowImpl() {
  if (!m_window) return;
  SetWindowLongPtrW(m_window, kObjectSlot, 0);
  DestroyWindow(m_window);
}

HRESULT CWindowImpl::Create(const WindowClass& windowClass, const WindowOptions& options) noexcept {
  const WNDCLASSW description{.style = windowClass.style,
                              .lpfnWndProc = WindowProcedure,
                              .cbWndExtra = sizeof(CWindowImpl*),
                              .hInstance = ThisModule(),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = windowClass.background,
                              .lpszClassName = windowClass.name};
  if (const ATOM atom = RegisterClassW(&description)) {
    g_registeredClasses.Add(atom);
  } else if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return LastErrorAsHResult();
  }

  const RECT& bounds = options.bounds;
  HWND window =
      CreateWindowExW(options.extendedStyle, windowClass.name, options.title, options.style,
                      bounds.left, bounds.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, options.parent, nullptr, ThisModule(), this);
  return window ? S_OK : LastErrorAsHResult();
}

void CWindowImpl::Destroy() noexcept {
  if (m_window) DestroyWindow(m_window);
}

LRESULT CALLBACK CWindowImpl::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<CWindowImpl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->m_window = window;
    SetWindowLongPtrW(window, kObjectSlot, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<CWindowImpl*>(GetWindowLongPtrW(window, kObjectSlot));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, kObjectSlot, 0);
    self->m_window = nullptr;
  }
  return self->OnMessage(window, message, wParam, lParam);
}

}  // namespace vo
