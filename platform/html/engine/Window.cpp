#include "platform/html/engine/Window.h"

namespace vo::standin::html {
namespace {

bool StandsForNoOwner(HWND parent) { return !parent || parent == GetDesktopWindow(); }

bool CanOwnDialog(HWND parent) {
  DWORD process = 0;
  GetWindowThreadProcessId(parent, &process);
  return StandsForNoOwner(parent) || process == GetCurrentProcessId();
}

}  // namespace

HRESULT CWindow::Open(const wchar_t* windowClass, HWND parent, IOrvHTMLDocumentHandler* handler) {
  if (!handler) return E_INVALIDARG;
  if (m_frame->Handle()) return E_UNEXPECTED;
  m_frame = MakeObject<CFrame>();
  return m_frame->Open(windowClass,
                       StandsForNoOwner(parent) ? nullptr : GetAncestor(parent, GA_ROOT), handler);
}

HRESULT CWindow::Create(HWND parent, IOrvHTMLDocumentHandler* handler, HWND* window) noexcept {
  STANDIN_CALL("ORVHTML.Create");
  const HRESULT result = Open(kOrvHTMLWindowClass, parent, handler);
  if (window) *window = SUCCEEDED(result) ? m_frame->Handle() : nullptr;
  return result;
}

HRESULT CWindow::DoModal(HWND parent, IOrvHTMLDocumentHandler* handler, INT_PTR* result) noexcept {
  STANDIN_CALL("ORVHTML.DoModal");
  if (!CanOwnDialog(parent)) return E_ACCESSDENIED;
  if (const HRESULT opened = Open(kOrvHTMLDialogClass, parent, handler); FAILED(opened)) {
    return opened;
  }
  const INT_PTR ending = ComPtr { m_frame } -> RunModal();
  if (result) *result = ending;
  return S_OK;
}

HRESULT CWindow::Close() noexcept {
  m_frame->End(IDCANCEL);
  return S_OK;
}

HRESULT CWindow::SetPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept {
  STANDIN_CALL("ORVHTML.SetPos");
  return m_frame->SetWindowPos(insertAfter, x, y, cx, cy, flags);
}

HRESULT CWindow::Show(int command) noexcept {
  STANDIN_CALL("ORVHTML.Show");
  return m_frame->ShowWindow(command);
}

}  // namespace vo::standin::html
