#include "htmlui/popup/PopupContent.h"

#include <new>

#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"

namespace vo {

CPopupWindowHTMLDoc& CPopupContent::EnsureDocument() {
  if (!m_document) m_document = MakeObject<CPopupWindowHTMLDoc>(m_window);
  return *m_document;
}

HRESULT CPopupContent::SetSource(HMODULE module, const wchar_t* url,
                                 std::span<const HMODULE> extraModules) {
  m_resources.SetModules(module, extraModules);
  CPopupWindowHTMLDoc& document = EnsureDocument();
  try {
    document.SetUrl(url);
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_FAIL;
  }
}

void CPopupContent::SetClient(IPopupClient& client) { EnsureDocument().SetClient(&client); }

HRESULT CPopupContent::CreateView(HWND parent) noexcept {
  // As an HRESULT: the framework's own out-of-memory code would mean nothing to Show's callers.
  RETURN_IF_FAILED(FrameworkResultToHResult(CreateOrvHTMLView(m_view)));
  const RECT noSizeYet{};
  RETURN_HR(m_view->Attach(parent, &noSizeYet));
}

bool CPopupContent::HasViewWindow() const noexcept {
  HWND window = nullptr;
  return m_view && SUCCEEDED(m_view->GetHwnd(&window)) && IsWindow(window);
}

HRESULT CPopupContent::Load() {
  m_resources.Register();
  // A client that closes the pop-up meanwhile clears both members.
  const ComPtr<IOrvHTMLDocumentHandler> document = m_document;
  const ComPtr<IOrvHTMLView> view = m_view;
  RETURN_HR(view->LoadDocument(document.Get()));
}

HRESULT CPopupContent::GetDocument(IOrvHTMLDocument** document) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_document);
  return m_document->GetDocument(document);
}

CElement CPopupContent::Root() const noexcept {
  ComPtr<orvhtml::IElement> root;
  if (m_view) TRACE_IF_FAILED(m_view->GetRootElement(root.Put()));
  return root.Get();
}

std::optional<SIZE> CPopupContent::PreferredSize() const noexcept {
  int width = 0;
  int height = 0;
  if (!Root() || FAILED(m_view->GetPreferredHeight(&height)) ||
      FAILED(m_view->GetPreferredWidth(&width))) {
    TraceError(L"The pop-up's document cannot be measured");
    return std::nullopt;
  }
  return SIZE{width, height};
}

void CPopupContent::Resize(SIZE size, UINT extraFlags) const noexcept {
  if (!m_view) return;
  TRACE_IF_FAILED(
      m_view->SetPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | extraFlags));
}

void CPopupContent::Clear() noexcept {
  // The document keeps the engine loaded, so it has to outlast the view.
  const ComPtr<CPopupWindowHTMLDoc> document = std::move(m_document);
  if (const ComPtr<IOrvHTMLView> view = std::move(m_view)) view->Detach();
  m_resources.Unregister();
  if (document) document->Disconnect();
}

}  // namespace vo
