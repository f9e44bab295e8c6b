#include "platform/html/engine/View.h"

#include <commctrl.h>

#include "platform/html/Inspection.h"
#include "support/HResult.h"
#include "support/ScopeExit.h"

namespace vo::standin::html {
namespace {

constexpr WindowClass kViewClass{kHtmlViewClass, CS_HREDRAW | CS_VREDRAW};

// Clients show and activate their own window and expect keys to reach the document in it.
LRESULT CALLBACK PassFocusToView(HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR view, DWORD_PTR /*data*/) {
  HWND child = GetWindow(parent, GW_CHILD);
  const bool isOnlyChild = child == reinterpret_cast<HWND>(view) && !GetWindow(child, GW_HWNDNEXT);
  if (message == WM_SETFOCUS && isOnlyChild) {
    SetFocus(child);
    return 0;
  }
  return DefSubclassProc(parent, message, wParam, lParam);
}

std::optional<COLORREF> ColourKeyOf(HWND window) {
  COLORREF key = 0;
  DWORD flags = 0;
  const bool isKeyed =
      GetLayeredWindowAttributes(window, &key, nullptr, &flags) && (flags & LWA_COLORKEY);
  return isKeyed ? std::optional{key} : std::nullopt;
}

}  // namespace

CView::~CView() { LetGo(); }

void CView::LetGo() {
  if (Handle()) {
    RemoveWindowSubclass(GetParent(Handle()), PassFocusToView,
                         reinterpret_cast<UINT_PTR>(Handle()));
  }
  // Last, because the handler may hold the last reference to this view.
  if (const auto document = std::exchange(m_document, nullptr)) document->Close();
}

HRESULT CView::Attach(HWND parent, const RECT* rect) noexcept {
  STANDIN_CALL("ORVHTML.Attach");
  if (!IsWindow(parent) || !rect) return E_INVALIDARG;
  if (Handle()) return E_UNEXPECTED;

  const HRESULT result =
      Create(kViewClass, {.parent = parent,
                          .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                          .bounds = *rect});
  if (FAILED(result)) return result;
  SetWindowSubclass(parent, PassFocusToView, reinterpret_cast<UINT_PTR>(Handle()), 0);
  return S_OK;
}

HRESULT CView::Detach() noexcept {
  Destroy();
  return S_OK;
}

HRESULT CView::GetHwnd(HWND* window) noexcept {
  STANDIN_CALL("ORVHTML.GetHwnd");
  if (!window) return E_POINTER;
  *window = OuterWindow();
  return S_OK;
}

SIZE CView::PreferredSize() const { return Page() ? Page()->PreferredSize() : SIZE{}; }

HRESULT CView::GetPreferredHeight(int* height) noexcept {
  STANDIN_CALL("ORVHTML.GetPreferredHeight");
  if (!height) return E_POINTER;
  *height = PreferredSize().cy;
  return S_OK;
}

HRESULT CView::GetPreferredWidth(int* width) noexcept {
  STANDIN_CALL("ORVHTML.GetPreferredWidth");
  if (!width) return E_POINTER;
  *width = PreferredSize().cx;
  return S_OK;
}

HRESULT CView::GetRootElement(orvhtml::IElement** root) noexcept {
  if (!root) return E_POINTER;
  *root = nullptr;
  STANDIN_CALL("ORVHTML.GetRootElement");
  if (!Page()) return E_UNEXPECTED;
  m_document->ElementOf(Page()->Root()).CopyTo(root);
  return S_OK;
}

HRESULT CView::LoadDocument(IOrvHTMLDocumentHandler* handler) noexcept {
  STANDIN_CALL("ORVHTML.LoadDocument");
  if (!handler) return E_INVALIDARG;
  if (!Handle()) return E_UNEXPECTED;

  // Either handler may close the window and release this view.
  const ComPtr<IOrvHTMLView> keepAlive{this};
  const auto document = MakeObject<CDocument>(handler, Handle());
  if (const auto earlier = std::exchange(m_document, document)) earlier->Close(handler);

  const HRESULT result = document->Load();
  if (FAILED(result)) {
    if (m_document == document) m_document.Reset();
    document->Close();
  }
  return result;
}

HRESULT CView::OnActivated() noexcept {
  if (!Handle()) return E_UNEXPECTED;
  SetFocus(Handle());
  return S_OK;
}

HRESULT CView::SetPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept {
  STANDIN_CALL("ORVHTML.SetPos");
  return SetWindowPos(OuterWindow(), insertAfter, x, y, cx, cy, flags) ? S_OK
                                                                       : LastErrorAsHResult();
}

LRESULT CView::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_DESTROY: LetGo(); return 0;
    case kGetHtmlDocumentMessage:
      return reinterpret_cast<LRESULT>(static_cast<IOrvHTMLDocument*>(m_document.Get()));
    default:
      // The handler may end this view's life: nothing of it is touched afterwards.
      const auto answer =
          m_document ? m_document->OnViewMessage(message, wParam, lParam) : std::nullopt;
      return answer ? *answer : DefWindowProcW(window, message, wParam, lParam);
  }
}

void CView::Paint() {
  if (m_beforePaint) m_beforePaint();

  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(Handle(), &paint);
  const ScopeExit endPaint{[&] { EndPaint(Handle(), &paint); }};
  RECT client{};
  GetClientRect(Handle(), &client);
  if (IsRectEmpty(&client)) return;

  CCanvas canvas{{client.right, client.bottom}, ColourKeyOf(GetAncestor(Handle(), GA_ROOT))};
  if (Page()) Page()->Draw(canvas);
  canvas.CopyTo(dc);
}

}  // namespace vo::standin::html
