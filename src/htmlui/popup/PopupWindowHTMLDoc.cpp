#include "htmlui/popup/PopupWindowHTMLDoc.h"

#include "htmlui/popup/LocalData.h"
#include "runtime/Failure.h"
#include "support/Text.h"

namespace vo {

// Every call to the client goes through a copy of the pointer: the client may close the pop-up,
// which disconnects the document and may drop the last other reference to the client.

void CPopupWindowHTMLDoc::Disconnect() noexcept {
  m_window = nullptr;
  m_client.Reset();
}

void* CPopupWindowHTMLDoc::FindInterface(const GUID& iid) noexcept {
  return COrvHTMLDocumentImpl::FindInterface(
      iid == IID_IPopupWindowHTMLDoc ? IID_IOrvHTMLDocumentHandler : iid);
}

HRESULT CPopupWindowHTMLDoc::OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept {
  const HRESULT result = COrvHTMLDocumentImpl::OnLoadData(url, request);
  if (result != E_ACCESSDENIED) return result;

  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (m_localDataFolder.empty()) TRACE_IF_FAILED(GetLocalDataFolder(m_localDataFolder));
    const std::optional<std::wstring> path = ResolveLocalFile(ViewOf(url), m_localDataFolder);
    if (path) return LoadLocalFile(*path, *request);
    TraceError(L"Refused {}, which is not in {}", url, m_localDataFolder);
    return E_ACCESSDENIED;
  });
}

HRESULT CPopupWindowHTMLDoc::OnDocumentComplete() {
  const ComPtr<IPopupClient> client = m_client;
  const ComPtr<IOrvHTMLDocument> document = Document();
  if (m_hasReportedComplete || !client || !document) return S_OK;

  m_hasReportedComplete = true;
  const HRESULT result = client->OnDocumentComplete(document.Get());
  if (m_window) m_window->ShowDeferred();
  return result;
}

HRESULT CPopupWindowHTMLDoc::OnElementEvent(const ElementEvent& event, bool& handled) {
  if (const ComPtr<IPopupClient> client = m_client; client && !event.sinking) {
    const std::wstring id{event.sourceId};
    const HRESULT result = client->OnBehaviorEvent(event.target.Get(), event.source.Get(),
                                                   id.c_str(), event.code, event.params, &handled);
    if (handled) return result;
  }
  return COrvHTMLDocumentImpl::OnElementEvent(event, handled);
}

HRESULT CPopupWindowHTMLDoc::OnKey(orvhtml::IElement* target, orvhtml::IElement* source,
                                   IOrvBase* params, bool* handled) noexcept {
  RETURN_HR_IF(E_POINTER, !handled);
  *handled = false;
  if (const ComPtr<IPopupClient> client = m_client) client->OnKey(target, source, params, handled);
  return *handled ? S_OK : COrvHTMLDocumentImpl::OnKey(target, source, params, handled);
}

HRESULT CPopupWindowHTMLDoc::OnKeyEvent(const KeyEvent& event, bool& handled) {
  if (!m_window || event.sinking || event.key != VK_ESCAPE || !event.isKeyUp) return S_FALSE;
  HWND window = nullptr;
  m_window->GetHwnd(&window);
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  handled = true;
  return S_OK;
}

}  // namespace vo
