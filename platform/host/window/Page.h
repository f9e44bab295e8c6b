#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/StandIn.h"
#include "platform/host/HostContext.h"
#include "platform/host/markup/Document.h"
#include "sdk/host/PageDocument.h"

namespace vo::standin {

// One page in a browser. What the library writes into it can be read back from Document().
//
// It runs no scripts. It has the functions that its body lists in the attribute "functions", and a
// call adds the name to the body's attribute "called", which a style sheet can act on.
//
// Records "host.ScriptCall" (the name), and "host.PageMessage" (the JSON text) with
// "host.PageMessageTimeout" (the milliseconds that the sender would wait for the reply).
class CPage final : public CStandIn<IBrowserDocument, IPageDocument, IChromePageProxy> {
 public:
  // Without a document, it takes the one for the address from the web when that is first needed.
  // In Chrome, its proxy reports the window around its tab as `chromeWindowId`.
  CPage(std::shared_ptr<HostContext> context, std::wstring url, int32_t chromeWindowId,
        std::unique_ptr<CDocument> document = nullptr);

  [[nodiscard]] const std::wstring& Url() const noexcept { return m_url; }
  [[nodiscard]] CDocument& Document();
  [[nodiscard]] std::wstring Title();

  void AddSink(NodePtr element, IBrowserElementEventSink* sink);

  // Tells the sinks of the element and of those around it that it was pressed.
  void RaisePressed(const NodePtr& element);

  // Lets go of the sinks, which usually hold the page in their turn.
  void Leave() noexcept;

  HRESULT GetUrl(BSTR* url) noexcept override;
  HRESULT GetElementById(const wchar_t* id, IBrowserElement** element) noexcept override;
  HRESULT GetBody(IBrowserElement** body) noexcept override;
  HRESULT CallScriptFunction(const wchar_t* name, VARIANT* result) noexcept override;

  HRESULT GetElementsByTagName(const wchar_t* tag, IPageElementList** elements) noexcept override;
  HRESULT GetFrame(IPageFrame** frame) noexcept override;

  HRESULT GetWindowId(int32_t* chromeWindowId) noexcept override;
  HRESULT SetElementHtml(const wchar_t* id, WindowId windowId,
                         const wchar_t* html) noexcept override;
  HRESULT SetElementText(const wchar_t* id, WindowId windowId,
                         const wchar_t* text) noexcept override;
  HRESULT SetElementAttribute(const wchar_t* id, WindowId windowId, const wchar_t* name,
                              const wchar_t* value) noexcept override;
  HRESULT SendJsonMessage(const char* utf8Json, uint32_t timeoutMs, BSTR* reply) noexcept override;

 private:
  struct Sink {
    NodePtr element;
    ComPtr<IBrowserElementEventSink> receiver;
  };

  void* FindInterface(const GUID& iid) noexcept override;
  [[nodiscard]] bool HasProxy() const noexcept {
    return m_context->profile.type == kBrowserTypeChrome && m_context->profile.hasPageProxy;
  }
  HRESULT GiveElement(NodePtr node, IBrowserElement** element);

  template <class Change>
  HRESULT ChangeElement(const wchar_t* id, const Change& change) noexcept;

  const std::shared_ptr<HostContext> m_context;
  const std::wstring m_url;
  const int32_t m_chromeWindowId;
  std::unique_ptr<CDocument> m_document;
  std::vector<Sink> m_sinks;
};

}  // namespace vo::standin
