/*
 * Writes attributes, texts and body markup into a page by one of two routes, chosen once in the
 * constructor. With a proxy, a write goes out with the element's id and the window's id, and the
 * document is not searched. Without one, Find looks the element up in the document and the write
 * goes to that element. A missing element can therefore be reported on the second route, but not
 * on the first.
 */
#include "controller/blocking/PageWriter.h"

#include "runtime/Failure.h"

namespace vo {
namespace {

constexpr wchar_t kChromeBodyId[] = L"RedirectBody";

}  // namespace

// m_proxy stays null outside Chrome, and in Chrome too when the document does not offer
// IChromePageProxy; both cases then take the element route.
CPageWriter::CPageWriter(IBrowserDocument& document, BrowserType browser,
                         WindowId windowId) noexcept
    : m_document{document},
      m_proxy{browser == kBrowserTypeChrome ? Query<IChromePageProxy>(&document) : nullptr},
      m_windowId{windowId} {}

bool CPageWriter::SetAttribute(const wchar_t* id, const wchar_t* name,
                               const wchar_t* value) const noexcept {
  if (m_proxy) {
    TRACE_IF_FAILED(m_proxy->SetElementAttribute(id, m_windowId, name, value));
    return true;
  }
  const ComPtr<IBrowserElement> element = Find(id);
  if (element) TRACE_IF_FAILED(element->SetAttribute(name, value));
  return static_cast<bool>(element);
}

HRESULT CPageWriter::WriteAttribute(const wchar_t* id, const wchar_t* name,
                                    const wchar_t* value) const noexcept {
  if (m_proxy) return TRACE_IF_FAILED(m_proxy->SetElementAttribute(id, m_windowId, name, value));
  const ComPtr<IBrowserElement> element = Find(id);
  return element ? TRACE_IF_FAILED(element->SetAttribute(name, value)) : kErrorNotFound;
}

bool CPageWriter::SetText(const wchar_t* id, const wchar_t* text) const noexcept {
  if (m_proxy) {
    TRACE_IF_FAILED(m_proxy->SetElementText(id, m_windowId, text));
    return true;
  }
  const ComPtr<IBrowserElement> element = Find(id);
  if (element) TRACE_IF_FAILED(element->SetText(text));
  return static_cast<bool>(element);
}

bool CPageWriter::SetBodyAttribute(const wchar_t* name, const wchar_t* value) const noexcept {
  // The proxy's calls take an element id, so the body has to be named by kChromeBodyId here, while
  // the document hands its body out without an id.
  if (m_proxy) return SetAttribute(kChromeBodyId, name, value);

  ComPtr<IBrowserElement> body;
  TRACE_IF_FAILED(m_document.GetBody(body.Put()));
  if (body) TRACE_IF_FAILED(body->SetAttribute(name, value));
  return static_cast<bool>(body);
}

bool CPageWriter::SetBodyHtml(const wchar_t* html) const noexcept {
  if (m_proxy) TRACE_IF_FAILED(m_proxy->SetElementHtml(kChromeBodyId, m_windowId, html));
  return HasProxy();
}

ComPtr<IBrowserElement> CPageWriter::Find(const wchar_t* id) const noexcept {
  ComPtr<IBrowserElement> element;
  // A call that succeeds but leaves the pointer null counts as not found too.
  if (FAILED(m_document.GetElementById(id, element.Put())) || !element) {
    TraceWarning(L"The page has no element {}", id);
    return nullptr;
  }
  return element;
}

}  // namespace vo
