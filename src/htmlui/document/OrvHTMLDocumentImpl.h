#pragma once

#include <memory>

#include "htmlui/document/DocumentEvents.h"
#include "htmlui/document/Element.h"
#include "htmlui/document/OrvHTMLLoader.h"
#include "htmlui/document/OrvHtmlEventMap.h"
#include "runtime/Object.h"
#include "sdk/html/Document.h"

namespace vo {

// The library's side of one HTML document, used on the thread of the window that shows it.
//
// A derived class names the document in GetUrl and overrides the protected operations, which may
// throw. "res://" addresses are looked up in the resource instances, so a module has to be in that
// list before the document loads.
class COrvHTMLDocumentImpl : public CObject<IOrvHTMLDocumentHandler>,
                             public IOrvHTMLResourceLocator {
 public:
  FrameworkResult FinalConstruct() noexcept override;

  // IOrvHTMLDocumentHandler
  const wchar_t* GetUrl() noexcept override { return nullptr; }
  HRESULT Detach() noexcept override;
  HRESULT Initialize() noexcept override;
  HRESULT SetDocument(IOrvHTMLDocument* document) noexcept override;
  HRESULT GetDocument(IOrvHTMLDocument** document) noexcept override;
  HRESULT LoadData(IOrvBase* source, IOrvHTMLDataRequest** request,
                   const wchar_t* url) noexcept override;
  HRESULT OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept override;
  HRESULT OnDataLoaded(const wchar_t*) noexcept override { return S_FALSE; }
  HRESULT OnDataFailed(const wchar_t*, HRESULT) noexcept override { return S_FALSE; }
  HRESULT OnDocumentParsed() noexcept override { return S_FALSE; }
  HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                          bool* handled) noexcept override;
  HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                bool* handled) noexcept override;
  HRESULT OnFocusGained(orvhtml::IElement*) noexcept override { return S_FALSE; }
  HRESULT OnFocusLost(orvhtml::IElement*) noexcept override { return S_FALSE; }
  HRESULT OnScriptCall(IOrvBase* params, bool* handled) noexcept override;
  HRESULT OnViewResized(int, int) noexcept override { return S_FALSE; }
  HRESULT OnViewShown() noexcept override { return S_FALSE; }
  HRESULT OnViewHidden() noexcept override { return S_FALSE; }
  HRESULT SetEngine(IOrvBase* engine) noexcept override;
  bool FindResource(const wchar_t* name, const wchar_t* type, WORD language,
                    HtmlResourceLocation* location) noexcept override;

 protected:
  // Adds the document's entries, for element events and script calls alike.
  virtual void BuildEventMap(COrvHtmlEventMap&) {}
  virtual HRESULT OnDocumentComplete() { return S_OK; }
  // Sees every element event, in both phases. This one passes it to the map.
  virtual HRESULT OnElementEvent(const ElementEvent& event, bool& handled);
  virtual HRESULT OnKeyEvent(const KeyEvent&, bool& /*handled*/) { return S_FALSE; }

  // For an event map handler without arguments, while it runs.
  [[nodiscard]] const ElementEvent* CurrentEvent() const noexcept {
    return m_eventMap.CurrentEvent();
  }
  void LeaveEventUnhandled() noexcept { m_eventMap.LeaveUnhandled(); }

  // Null until the document is complete, and again once it is detached.
  [[nodiscard]] IOrvHTMLDocument* Document() const noexcept { return m_document.Get(); }
  [[nodiscard]] CElement FindElement(const char* idOrSelector) const noexcept {
    return CElement::Find(Document(), idOrSelector);
  }

 private:
  // Declared first, so that the engine outlasts its document.
  std::shared_ptr<COrvHTMLLoader> m_engine;
  ComPtr<IOrvHTMLDocument> m_document;
  COrvHtmlEventMap m_eventMap;
};

}  // namespace vo
