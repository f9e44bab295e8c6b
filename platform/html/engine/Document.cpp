/*
 * Loads a page through its handler, passes window messages, events, keys and focus changes on to
 * that handler, and takes both apart at the end. Calls to the handler run under a CCall, which
 * counts how deeply they are nested. Close only clears the view and notes whether to detach; the
 * last CCall to end then does the taking apart. A null view is thus the sign, tested after each
 * call that may close the document, that nothing more is to be raised.
 */
#include "platform/html/engine/Document.h"

#include "platform/html/engine/DataRequest.h"
#include "platform/html/engine/Element.h"
#include "platform/html/engine/Engine.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace vo::standin::html {

// Keeps the document whole while its handler may be called.
class CDocument::CCall {
 public:
  explicit CCall(CDocument* document) : m_document{document} { ++m_document->m_openCalls; }
  CCall(const CCall&) = delete;
  CCall& operator=(const CCall&) = delete;
  ~CCall() {
    // If a handler closes the document from inside OnKey, the count goes from 1 to 2 and back to 1
    // in Close, and reaches 0 only when OnKey has returned. The counted pointer is released after
    // this body, so the document still exists during TakeApart.
    if (--m_document->m_openCalls == 0 && !m_document->m_view) m_document->TakeApart();
  }

 private:
  ComPtr<CDocument> m_document;
};

CDocument::CDocument(IOrvHTMLDocumentHandler* handler, HWND view)
    : m_handler{handler}, m_view{view} {}

HRESULT CDocument::Load() {
  if (!m_view) return E_UNEXPECTED;
  const CCall call{this};
  m_handler->SetEngine(MakeObject<CEngine>()->Identity());
  if (const HRESULT result = m_handler->Initialize(); FAILED(result)) return result;

  const std::wstring url{ViewOf(m_handler->GetUrl())};
  if (url.empty()) return E_INVALIDARG;
  std::string markup;
  if (const HRESULT result = RequestData(*m_handler, url, markup); FAILED(result)) return result;

  // The document is shown without a style sheet or an image that cannot be had.
  const auto fetch = [this](const std::string& address) {
    std::string bytes;
    return SUCCEEDED(RequestData(*m_handler, FromUtf8(address), bytes)) ? bytes : std::string{};
  };
  const auto repaint = [this] {
    // The page may live on for a while after the view has been let go.
    if (m_view) InvalidateRect(m_view, nullptr, FALSE);
  };
  m_page.emplace(markup, fetch, repaint);
  m_handler->OnDocumentParsed();

  SetWindowTextW(m_view, url.c_str());
  FitPageToView();
  repaint();
  // Comes last, so that a handler that looks for elements at once finds a page that is parsed and
  // fitted.
  m_handler->SetDocument(this);
  return S_OK;
}

void CDocument::Close(IOrvHTMLDocumentHandler* nextHandler) {
  // With no other call open, the end of this one takes the document apart before Close returns.
  const CCall call{this};
  m_view = nullptr;
  m_detachesHandler = nextHandler != m_handler.Get();
}

void CDocument::TakeApart() {
  m_page.reset();
  // The member is emptied before Detach is called, so that a further Close finds no handler and
  // cannot detach it twice.
  if (const auto handler = std::exchange(m_handler, nullptr); handler && m_detachesHandler) {
    handler->Detach();
  }
}

void CDocument::FitPageToView() {
  RECT client{};
  GetClientRect(m_view, &client);
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  m_page->SetViewport({client.right, client.bottom});
}

ComPtr<orvhtml::IElement> CDocument::ElementOf(const Node& node) {
  return node ? MakeObject<CElement>(this, node) : nullptr;
}

std::optional<LRESULT> CDocument::OnViewMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Before the page is made and after the close, messages are left to Windows.
  if (!m_page || !m_view) return std::nullopt;
  const CCall call{this};
  switch (message) {
    case WM_SIZE:
      FitPageToView();
      m_handler->OnViewResized(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_SHOWWINDOW: wParam ? m_handler->OnViewShown() : m_handler->OnViewHidden(); return 0;
    default: return m_input.OnMessage(message, wParam, lParam);
  }
}

// Raises an event on the way down and then on the way up, unless the first phase handled it or
// closed the document. A closed document counts as handled, which keeps callers from going on with
// the default effect, such as following a link.
bool CDocument::Offer(const std::function<void(Phase, bool* handled)>& raise) {
  const CCall call{this};
  bool handled = false;
  for (const Phase phase : {Phase::kSinking, Phase::kBubbling}) {
    if (!handled && m_view) raise(phase, &handled);
  }
  return handled || !m_view;
}

void CDocument::RaiseEvent(HtmlEventCode code, const Node& target, const Node& source) {
  const bool handled = Offer([&](Phase phase, bool* handled) {
    const auto params = MakeObject<CEventParams>(code, phase, FromUtf8(source->get_attr("id", "")));
    m_handler->OnBehaviorEvent(ElementOf(target).Get(), ElementOf(source).Get(), params->Identity(),
                               handled);
  });
  // As the engine does, though the link leads nowhere here.
  const bool isClick = code == kButtonClick || code == kHyperlinkClick;
  if (!handled && isClick && HasTag(source, "a") && source->get_attr("href")) {
    probe::Record("html.FollowLink", FromUtf8(source->get_attr("href")));
  }
}

bool CDocument::RaiseKey(Keystroke stroke, const Node& target) {
  return Offer([&](Phase phase, bool* handled) {
    const auto element = ElementOf(target);
    const auto params = MakeObject<CKeyParams>(stroke, phase);
    // A key has no separate source, so the element is given as both target and source.
    m_handler->OnKey(element.Get(), element.Get(), params->Identity(), handled);
  });
}

void CDocument::NotifyFocus(const Node& node, bool gained) {
  if (!node || !m_view) return;
  const CCall call{this};
  const auto element = ElementOf(node);
  gained ? m_handler->OnFocusGained(element.Get()) : m_handler->OnFocusLost(element.Get());
}

HRESULT CDocument::FindFirstElement(const char* idOrSelector,
                                    orvhtml::IElement** element) noexcept {
  if (!element) return E_POINTER;
  *element = nullptr;
  if (!m_page) return E_UNEXPECTED;
  // A search of the whole document is a search from its root element.
  return ElementOf(m_page->Root())->FindFirstElement(idOrSelector, element);
}

}  // namespace vo::standin::html
