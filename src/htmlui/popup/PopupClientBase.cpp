#include "htmlui/popup/PopupClientBase.h"

#include <array>

#include "runtime/Failure.h"
#include "sdk/UIExtension.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr std::wstring_view kCloseActionPrefix = L"kvntlb_close";

// Null for a module that cannot be had: the document may well do without it.
HMODULE ResourceModuleOf(IUIExtensionSrvc& service, bool standard) noexcept {
  HMODULE module = nullptr;
  return SUCCEEDED(service.GetResourceModule(standard, &module)) ? module : nullptr;
}

}  // namespace

HRESULT CPopupClientBase::Create(const PopupRequest& request) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !request.service || !request.browser || !request.module);
  // The earlier pop-up may hold the last reference to us.
  const ComPtr<IPopupClient> keepAlive{this};
  m_offset = {request.offsetX, request.offsetY};
  if (const ComPtr<IPopupWindow> earlier = m_window) {
    TraceInfo(L"Closing the client's earlier pop-up");
    earlier->Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
  }

  RETURN_IF_FAILED(request.service->CreatePopupWindow(m_window.Put()));
  const ComPtr<IPopupWindow> window = m_window;
  RETURN_HR_IF(E_FAIL, !window);

  const std::array modules{ResourceModuleOf(*request.service, /*standard=*/true),
                           ResourceModuleOf(*request.service, /*standard=*/false), ThisModule()};
  // Each step that fails ends Create, before the window holds this client: else Show could answer
  // success for a pop-up without its document or its client.
  RETURN_IF_FAILED(window->SetContent(request.module, request.url, modules.data(), modules.size()));
  m_browser = request.browser;
  RETURN_IF_FAILED(window->SetPlacement(request.offsetX, request.offsetY, request.alignment));
  RETURN_IF_FAILED(window->SetEventSink(this));
  window->SetWindowId(0);

  HWND owner = nullptr;
  TRACE_IF_FAILED(request.browser->GetOwnerWindow(&owner));
  RETURN_HR(window->Show(owner, &request.anchor, request.browser, request.kind));
}

HRESULT CPopupClientBase::LoadDocument() noexcept {
  RETURN_HR_IF(E_UNEXPECTED, !m_window);
  return m_window->LoadDocument();
}

HRESULT CPopupClientBase::Relayout() noexcept {
  RETURN_HR_IF(E_UNEXPECTED, !m_window);
  return m_window->Relayout();
}

HRESULT CPopupClientBase::Close(bool onlyIfOpen, bool restoreFocus) noexcept {
  TRACE_IF_FAILED(m_telemetry.FlushFeatureHits());
  return m_window ? m_window->Close(onlyIfOpen, restoreFocus) : E_UNEXPECTED;
}

HRESULT CPopupClientBase::GetState(PopupState* state) const noexcept {
  // The window's own answer, so that a state that could not be given is not reported as given.
  return m_window ? m_window->GetState(state) : E_UNEXPECTED;
}

HRESULT CPopupClientBase::SetAutoCloseTimeout(UINT milliseconds) noexcept {
  return m_window ? m_window->SetAutoCloseTimeout(milliseconds) : E_FAIL;
}

HRESULT CPopupClientBase::GetAutoCloseTimeout(UINT* milliseconds) const noexcept {
  return m_window ? m_window->GetAutoCloseTimeout(milliseconds) : E_FAIL;
}

HRESULT CPopupClientBase::GetWindowHandle(HWND* window) const noexcept {
  RETURN_HR_IF(E_POINTER, !window);
  *window = nullptr;
  return m_window ? m_window->GetHwnd(window) : E_FAIL;
}

HWND CPopupClientBase::WindowHandle() const noexcept {
  HWND window = nullptr;
  GetWindowHandle(&window);
  return window;
}

HRESULT CPopupClientBase::GetDocument(IOrvHTMLDocument** document) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_window);
  return m_window->GetDocument(document);
}

CElement CPopupClientBase::FindElement(const char* idOrSelector) const noexcept {
  ComPtr<IOrvHTMLDocument> document;
  GetDocument(document.Put());
  return CElement::Find(document.Get(), idOrSelector);
}

HRESULT CPopupClientBase::GetOpenPopupKind(PopupKind* kind) noexcept {
  RETURN_HR_IF(E_POINTER, !kind);
  HWND popup = FindWindowW(kPopupWindowClass, nullptr);
  *kind = popup ? static_cast<PopupKind>(GetWindowLongPtrW(popup, GWLP_USERDATA)) : kPopupKindNone;
  return popup ? S_OK : S_FALSE;
}

HRESULT CPopupClientBase::OnBehaviorEvent(orvhtml::IElement*, orvhtml::IElement* source,
                                          const wchar_t* sourceId, int code, IOrvBase*,
                                          bool* handled) noexcept {
  // Without the flag no handler could say whether it took the event.
  RETURN_HR_IF(E_POINTER, !handled);
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const std::wstring_view id = ViewOf(sourceId);
    if (code == kButtonClick) return OnButton(id, source, *handled);
    if (code == kHyperlinkClick) return OnHyperlinkClick(id, source, *handled);
    if (code != kButtonStateChanged || !source) return S_OK;

    UINT state = 0;
    RETURN_IF_FAILED(source->GetState(&state));
    return OnButtonStateChanged(id, source, (state & orvhtml::kStateChecked) != 0, *handled);
  });
}

HRESULT CPopupClientBase::OnButton(std::wstring_view id, const CElement& source, bool& handled) {
  const std::wstring action = source.Attribute("action");
  if (!StartsWithNoCase(action, kCloseActionPrefix)) return OnButtonClick(id, source, handled);

  m_telemetry.RecordFeatureHit(action.c_str());
  Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
  handled = true;
  return S_OK;
}

}  // namespace vo
