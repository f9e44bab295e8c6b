#pragma once

#include "sdk/Object.h"
#include "sdk/html/Element.h"
#include "sdk/html/Events.h"
#include "sdk/html/Resources.h"

inline constexpr GUID IID_IOrvHTMLDocument = MakeId(0xA10000E8);
inline constexpr GUID IID_IOrvHTMLDocumentHandler = MakeId(0xA1000028);

struct IOrvHTMLDocument : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLDocument;

  // The text is tried as an element's id and then as a CSS selector. No match is success with null.
  virtual HRESULT FindFirstElement(const char* idOrSelector,
                                   orvhtml::IElement** element) noexcept = 0;
};

// The client's side of one document. Every call comes on the thread of the view.
//
// A load calls SetEngine, Initialize, GetUrl, LoadData for the document and for all that it names,
// and then SetDocument. Events follow until the view lets go of the document, which it tells by
// Detach. A handler may close its window or load another document from inside any event.
struct IOrvHTMLDocumentHandler : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLDocumentHandler;

  virtual const wchar_t* GetUrl() noexcept = 0;
  virtual HRESULT Detach() noexcept = 0;
  virtual HRESULT Initialize() noexcept = 0;
  // Its answer does not decide the load: the document stays either way.
  virtual HRESULT SetDocument(IOrvHTMLDocument* document) noexcept = 0;
  virtual HRESULT GetDocument(IOrvHTMLDocument** document) noexcept = 0;

  // Takes the request from the source (an IOrvHTMLDataSource) and passes it to OnLoadData. The
  // caller releases the request.
  virtual HRESULT LoadData(IOrvBase* source, IOrvHTMLDataRequest** request,
                           const wchar_t* url) noexcept = 0;
  virtual HRESULT OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept = 0;

  // A handler that has no use for a notification answers S_FALSE.
  virtual HRESULT OnDataLoaded(const wchar_t* url) noexcept = 0;
  virtual HRESULT OnDataFailed(const wchar_t* url, HRESULT result) noexcept = 0;
  virtual HRESULT OnDocumentParsed() noexcept = 0;

  // The source is the button, link or field; the target is the innermost element that was hit.
  virtual HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                                  IOrvBase* params, bool* handled) noexcept = 0;
  // Target and source are the focused element, or the body. A key that is handled going down has
  // none of its usual effect.
  virtual HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                        bool* handled) noexcept = 0;

  virtual HRESULT OnFocusGained(orvhtml::IElement* element) noexcept = 0;
  virtual HRESULT OnFocusLost(orvhtml::IElement* element) noexcept = 0;

  virtual HRESULT OnScriptCall(IOrvBase* params, bool* handled) noexcept = 0;

  virtual HRESULT OnViewResized(int width, int height) noexcept = 0;
  virtual HRESULT OnViewShown() noexcept = 0;
  virtual HRESULT OnViewHidden() noexcept = 0;

  // The engine is an IOrvHTMLEngine.
  virtual HRESULT SetEngine(IOrvBase* engine) noexcept = 0;
  // As IOrvHTMLResourceLocator::FindResource; one function overrides both.
  virtual bool FindResource(const wchar_t* name, const wchar_t* type, WORD language,
                            HtmlResourceLocation* location) noexcept = 0;
};
