#include "offers/portal/PortalPage.h"

#include "offers/defaults/ProductValues.h"
#include "runtime/Failure.h"
#include "support/Bstr.h"
#include "support/Clock.h"

namespace vo {

void CPortalPage::AttachHandlers(IBrowserElementEventSink& sink) const noexcept {
  for (const PortalButton& button : m_buttons) {
    if (const ComPtr<IBrowserElement> element = FindElement(button.id)) {
      ComPtr<IOrvBase> cookie;
      TRACE_IF_FAILED(element->AttachEventSink(kElementPressedEvents, &sink, cookie.Put()));
    }
  }
}

std::optional<PortalCommand> CPortalPage::CommandOf(IBrowserElementEvent& event) const noexcept {
  ComPtr<IBrowserElement> source;
  TRACE_IF_FAILED(event.GetSourceElement(source.Put()));
  Bstr id;
  if (source) TRACE_IF_FAILED(source->GetAttribute(L"id", id.Put()));
  return FindCommand(m_buttons, id.View());
}

bool CPortalPage::CallPageFunction(const wchar_t* name) const noexcept {
  // The script may have the tab load another page, which replaces ours.
  const ComPtr<IBrowserDocument> document = m_document;
  if (document && SUCCEEDED(document->CallScriptFunction(name, nullptr))) return true;
  TraceInfo(L"The portal's page did not run {}", name);
  return false;
}

void CPortalPage::FillQueryParams() const {
  const ComPtr<IBrowserElement> element = FindElement(L"url-param");
  if (!element) return;

  const std::wstring query = FillProductValues(kProductQuery, BornDateOf(Now()));
  TRACE_IF_FAILED(element->SetAttribute(L"query_params", query.c_str()));
}

ComPtr<IBrowserElement> CPortalPage::FindElement(const wchar_t* id) const noexcept {
  ComPtr<IBrowserElement> element;
  if (m_document) m_document->GetElementById(id, element.Put());
  return element;
}

}  // namespace vo
