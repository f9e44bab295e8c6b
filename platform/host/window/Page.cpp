/*
 * Presents a document to the library through the page interfaces and passes presses on to the
 * sinks. The page owns its document and hands out small wrappers for elements, lists and frames,
 * each of which keeps a page alive. Writes through an element and writes by id end in the same
 * document. A sink that holds an element closes a ring of references with the page, which lasts
 * until Leave.
 */
#include "platform/host/window/Page.h"

#include <algorithm>

#include "platform/host/Answers.h"
#include "support/Encoding.h"

namespace vo::standin {
namespace {

// It also serves as the event of its being pressed, and as the cookie of a sink.
class CPageElement final : public CStandIn<IBrowserElement, IPageElement, IBrowserElementEvent> {
 public:
  CPageElement(CPage* page, NodePtr node) noexcept : m_page{page}, m_node{std::move(node)} {}

  HRESULT GetAttribute(const wchar_t* name, BSTR* value) noexcept override {
    STANDIN_CALL("host.GetPageAttribute");
    return m_page->Document().CopyAttribute(*m_node, ViewOf(name), value);
  }

  HRESULT GetValue(BSTR* value) noexcept override { return GetAttribute(L"value", value); }

  HRESULT GetRect(RECT* rect) noexcept override {
    return Answer("host.GetPageElementRect", m_page->Document().ScreenRect(*m_node), rect);
  }

  HRESULT SetAttribute(const wchar_t* name, const wchar_t* value) noexcept override {
    STANDIN_CALL("host.SetPageAttribute");
    return Attempt([&] { m_page->Document().SetAttribute(*m_node, ViewOf(name), ViewOf(value)); });
  }

  HRESULT SetText(const wchar_t* text) noexcept override {
    STANDIN_CALL("host.SetPageText");
    return Attempt([&] { m_page->Document().SetText(m_node, ViewOf(text)); });
  }

  HRESULT AttachEventSink(uint32_t eventMask, IBrowserElementEventSink* sink,
                          IOrvBase** cookie) noexcept override {
    STANDIN_CALL("host.AttachEventSink");
    // The mask must be exactly this one; a combination with other bits is refused.
    if (eventMask != kElementPressedEvents || !sink) return E_INVALIDARG;
    return Attempt([&] {
      m_page->AddSink(m_node, sink);
      ComPtr{Identity()}.CopyTo(cookie);
    });
  }

  HRESULT GetSourceElement(IBrowserElement** element) noexcept override {
    STANDIN_CALL("host.GetSourceElement");
    ComPtr{this}.CopyTo(element);
    return S_OK;
  }

 private:
  const ComPtr<CPage> m_page;
  const NodePtr m_node;
};

// A snapshot: the nodes are those found when the list was asked for, and elements added to the
// page later do not appear in it.
class CElementList final : public CStandIn<IPageElementList> {
 public:
  CElementList(CPage* page, std::vector<NodePtr> nodes) noexcept
      : m_page{page}, m_nodes{std::move(nodes)} {}

  HRESULT GetCount(uint32_t* count) noexcept override {
    return Answer("host.GetElementCount", static_cast<uint32_t>(m_nodes.size()), count);
  }

  HRESULT GetItem(uint32_t index, IPageElement** element) noexcept override {
    STANDIN_CALL("host.GetElementItem");
    if (index >= m_nodes.size()) return E_INVALIDARG;
    return Attempt([&] { MakeObject<CPageElement>(m_page.Get(), m_nodes[index]).CopyTo(element); });
  }

 private:
  const ComPtr<CPage> m_page;
  const std::vector<NodePtr> m_nodes;
};

class CPageFrame final : public CStandIn<IPageFrame> {
 public:
  explicit CPageFrame(ComPtr<CPage> page) noexcept : m_page{std::move(page)} {}

  HRESULT GetDocument(IPageDocument** document) noexcept override {
    STANDIN_CALL("host.GetFrameDocument");
    m_page.CopyTo(document);
    return S_OK;
  }

 private:
  const ComPtr<CPage> m_page;
};

}  // namespace

CPage::CPage(std::shared_ptr<HostContext> context, std::wstring url, int32_t chromeWindowId,
             std::unique_ptr<CDocument> document)
    : m_context{std::move(context)},
      m_url{std::move(url)},
      m_chromeWindowId{chromeWindowId},
      m_document{std::move(document)} {}

CDocument& CPage::Document() {
  // Made at first need and then kept, so that changes written into it last. Making it can throw,
  // which is why methods that may be the first to need it call this inside Attempt.
  if (!m_document) m_document = std::make_unique<CDocument>(m_context->web.PageFor(m_url));
  return *m_document;
}

std::wstring CPage::Title() {
  const NodePtr title = Document().FindByTag(L"title");
  return title ? TextContent(*title) : std::wstring{};
}

void CPage::AddSink(NodePtr element, IBrowserElementEventSink* sink) {
  m_sinks.push_back({std::move(element), sink});
}

void CPage::RaisePressed(const NodePtr& element) {
  // Walks a copy, because a receiver may attach another sink or cause a Leave, and either would
  // invalidate the loop. The copy also keeps the receivers alive, so the remaining ones are still
  // told after a Leave.
  for (const Sink& sink : std::vector{m_sinks}) {
    // Nodes are compared by address. Sinks are told in the order in which they were attached, not
    // from the inside out: with one on a form and a later one on its button, a press of the button
    // tells the form's first.
    if (FindEnclosing(element, [&](const Node& node) { return &node == sink.element.get(); })) {
      sink.receiver->OnElementEvent(MakeObject<CPageElement>(this, sink.element).Get());
    }
  }
}

// The list is already empty when the old sinks are released at the end of the statement, so a
// release that calls back into the page finds no half-cleared list.
void CPage::Leave() noexcept { std::exchange(m_sinks, {}); }

HRESULT CPage::GetUrl(BSTR* url) noexcept { return AnswerText("host.GetDocumentUrl", m_url, url); }

HRESULT CPage::GetElementById(const wchar_t* id, IBrowserElement** element) noexcept {
  STANDIN_CALL("host.GetElementById");
  return Attempt([&] { return GiveElement(Document().FindById(ViewOf(id)), element); });
}

HRESULT CPage::GetBody(IBrowserElement** body) noexcept {
  STANDIN_CALL("host.GetBody");
  return Attempt([&] { return GiveElement(Document().FindByTag(L"body"), body); });
}

HRESULT CPage::CallScriptFunction(const wchar_t* name, VARIANT* result) noexcept {
  STANDIN_CALL("host.CallScriptFunction");
  // Done ahead of the steps below that can fail, so the caller finds an empty result and not stray
  // memory.
  if (result) VariantInit(result);
  return Attempt([&] {
    const NodePtr body = Document().FindByTag(L"body");
    if (!body || !std::ranges::count(Split(AttributeOf(*body, L"functions"), L' '), ViewOf(name))) {
      return DISP_E_UNKNOWNNAME;
    }
    probe::Record("host.ScriptCall", name);
    // Names pile up with a space before each: after "a" and "b" the attribute is " a b", and a
    // repeated call adds its name again.
    Document().SetAttribute(*body, L"called",
                            std::wstring{AttributeOf(*body, L"called")} + L' ' + name);
    return S_OK;
  });
}

HRESULT CPage::GetElementsByTagName(const wchar_t* tag, IPageElementList** elements) noexcept {
  STANDIN_CALL("host.GetElementsByTagName");
  return Attempt([&] {
    MakeObject<CElementList>(this, Document().FindAllByTag(ViewOf(tag))).CopyTo(elements);
  });
}

HRESULT CPage::GetFrame(IPageFrame** frame) noexcept {
  STANDIN_CALL("host.GetFrame");
  return Attempt([&] {
    const NodePtr element = Document().FindByTag(L"iframe");
    if (!element) return E_FAIL;
    const std::wstring source{AttributeOf(*element, L"src")};
    // Each call makes a new page for the address, so changes made through one frame do not show in
    // the next. Its document is not fetched until it is used.
    MakeObject<CPageFrame>(MakeObject<CPage>(m_context, source, m_chromeWindowId)).CopyTo(frame);
    return S_OK;
  });
}

HRESULT CPage::GetWindowId(int32_t* chromeWindowId) noexcept {
  return Answer("host.GetChromeWindowId", m_chromeWindowId, chromeWindowId);
}

// An unknown id gives E_FAIL, so the caller learns that nothing was written. The search and the
// change both run inside Attempt.
template <class Change>
HRESULT CPage::ChangeElement(const wchar_t* id, const Change& change) noexcept {
  return Attempt([&] {
    const NodePtr element = Document().FindById(ViewOf(id));
    if (element) change(element);
    return element ? S_OK : E_FAIL;
  });
}

HRESULT CPage::SetElementHtml(const wchar_t* id, WindowId, const wchar_t* html) noexcept {
  STANDIN_CALL("host.SetElementHtml");
  return ChangeElement(id,
                       [&](const NodePtr& element) { Document().SetHtml(element, ViewOf(html)); });
}

HRESULT CPage::SetElementText(const wchar_t* id, WindowId, const wchar_t* text) noexcept {
  STANDIN_CALL("host.SetElementText");
  return ChangeElement(id,
                       [&](const NodePtr& element) { Document().SetText(element, ViewOf(text)); });
}

HRESULT CPage::SetElementAttribute(const wchar_t* id, WindowId, const wchar_t* name,
                                   const wchar_t* value) noexcept {
  STANDIN_CALL("host.SetElementAttribute");
  return ChangeElement(id, [&](const NodePtr& element) {
    Document().SetAttribute(*element, ViewOf(name), ViewOf(value));
  });
}

HRESULT CPage::SendJsonMessage(const char* utf8Json, uint32_t timeoutMs, BSTR* reply) noexcept {
  STANDIN_CALL("host.SendJsonMessage");
  return Attempt([&] {
    probe::Record("host.PageMessage", FromUtf8(utf8Json));
    probe::Record("host.PageMessageTimeout", std::to_wstring(timeoutMs));
    // The reply is given at once, whatever the message says, so the timeout is only recorded.
    return CopyToBstr(L"{}", reply);
  });
}

void* CPage::FindInterface(const GUID& iid) noexcept {
  // Where the proxy is offered, GiveElement refuses to hand out elements, and the library writes
  // by id instead.
  return iid == IID_IChromePageProxy && !HasProxy() ? nullptr : Implements::FindInterface(iid);
}

// Writes null first, so that the caller has no stale pointer after a failure. With a proxy even an
// existing element is refused.
HRESULT CPage::GiveElement(NodePtr node, IBrowserElement** element) {
  *element = nullptr;
  if (!node || HasProxy()) return E_FAIL;
  MakeObject<CPageElement>(this, std::move(node)).CopyTo(element);
  return S_OK;
}

}  // namespace vo::standin
