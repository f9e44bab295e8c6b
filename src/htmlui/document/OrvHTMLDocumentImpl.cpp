#include "htmlui/document/OrvHTMLDocumentImpl.h"

#include "runtime/Failure.h"
#include "support/Resources.h"

namespace vo {
namespace {

constexpr WORD kAnyLanguage = 0;

}  // namespace

FrameworkResult COrvHTMLDocumentImpl::FinalConstruct() noexcept {
  return SUCCEEDED(Initialize()) ? kFrameworkOk : kFrameworkInitFailed;
}

HRESULT COrvHTMLDocumentImpl::Initialize() noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    BuildEventMap(m_eventMap);
    return S_OK;
  });
}

HRESULT COrvHTMLDocumentImpl::Detach() noexcept {
  m_eventMap.Clear();
  m_document.Reset();
  return S_OK;
}

HRESULT COrvHTMLDocumentImpl::SetEngine(IOrvBase* engine) noexcept {
  Guarded([&] { m_engine = GetSharedOrvHTMLLoader(engine); });
  return S_OK;
}

HRESULT COrvHTMLDocumentImpl::SetDocument(IOrvHTMLDocument* document) noexcept {
  m_document = document;
  return Guarded(E_OUTOFMEMORY, [&] { return OnDocumentComplete(); });
}

HRESULT COrvHTMLDocumentImpl::GetDocument(IOrvHTMLDocument** document) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !document || *document);
  RETURN_HR_IF(E_FAIL, !m_document);
  m_document.CopyTo(document);
  return S_OK;
}

HRESULT COrvHTMLDocumentImpl::LoadData(IOrvBase* source, IOrvHTMLDataRequest** request,
                                       const wchar_t* url) noexcept {
  const auto requests = Query<IOrvHTMLDataSource>(source);
  RETURN_HR_IF(E_INVALIDARG, !requests || !request || *request);
  RETURN_IF_FAILED(requests->GetRequest(request));
  return OnLoadData(url, *request);
}

HRESULT COrvHTMLDocumentImpl::OnLoadData(const wchar_t* url,
                                         IOrvHTMLDataRequest* request) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !request);
  return request->LoadResource(url, kHtmlResourceType, kAnyLanguage, this);
}

bool COrvHTMLDocumentImpl::FindResource(const wchar_t* name, const wchar_t* type, WORD language,
                                        HtmlResourceLocation* location) noexcept {
  const std::optional<FoundResource> found = FindInResourceInstances(name, type, language);
  if (found && location) *location = {found->module, found->resource};
  return found.has_value();
}

HRESULT COrvHTMLDocumentImpl::OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                                              IOrvBase* params, bool* handled) noexcept {
  const std::optional<ElementEvent> event = ReadElementEvent(target, source, params);
  if (!event || !handled) return S_FALSE;
  return Guarded(E_OUTOFMEMORY, [&] { return OnElementEvent(*event, *handled); });
}

HRESULT COrvHTMLDocumentImpl::OnElementEvent(const ElementEvent& event, bool& handled) {
  return m_eventMap.OnElementEvent(event, handled);
}

HRESULT COrvHTMLDocumentImpl::OnKey(orvhtml::IElement*, orvhtml::IElement*, IOrvBase* params,
                                    bool* handled) noexcept {
  const std::optional<KeyEvent> event = ReadKeyEvent(params);
  if (!event || !handled) return S_FALSE;
  return Guarded(E_OUTOFMEMORY, [&] { return OnKeyEvent(*event, *handled); });
}

HRESULT COrvHTMLDocumentImpl::OnScriptCall(IOrvBase* params, bool* handled) noexcept {
  const auto call = Query<IOrvHTMLMethodParams>(params);
  if (!call || !handled) return S_OK;
  return Guarded(E_OUTOFMEMORY, [&] { return m_eventMap.OnScriptCall(*call, *handled); });
}

}  // namespace vo
