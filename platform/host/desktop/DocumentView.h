#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/StandIn.h"
#include "platform/host/markup/Document.h"
#include "sdk/html/View.h"

namespace vo::standin {

struct ViewContent {
  std::wstring address;
  // It has to outlive the showing.
  CDocument* document = nullptr;
  // Searched after the document's own.
  std::vector<HMODULE> modules;
  std::string_view siteStyleSheet;
};

// What the user does in a view, told in the host's own elements. Any of them may be empty.
struct ViewListener {
  std::function<void(const NodePtr& element)> onPress;
  std::function<void(const NodePtr& element, bool gained)> onFocus;
  // Answers whether the key was handled.
  std::function<bool(const NodePtr& element, UINT key, bool down)> onKey;
};

// Draws one of the host's documents with the HTML engine, and keeps the two in step both ways. The
// engine holds it until Close.
class CDocumentView final : public CStandIn<IOrvHTMLDocumentHandler>,
                            DocumentObserver,
                            IOrvHTMLResourceLocator {
 public:
  // Throws when the engine cannot be had.
  CDocumentView(HWND parent, ViewListener listener);

  void Show(ViewContent content);
  void Close() noexcept;
  [[nodiscard]] HWND Window() const noexcept { return m_window; }

  const wchar_t* GetUrl() noexcept override { return m_content.address.c_str(); }
  HRESULT Detach() noexcept override { return SetDocument(nullptr); }
  HRESULT SetDocument(IOrvHTMLDocument* document) noexcept override;
  HRESULT GetDocument(IOrvHTMLDocument** document) noexcept override;
  HRESULT LoadData(IOrvBase* source, IOrvHTMLDataRequest** request,
                   const wchar_t* url) noexcept override;
  HRESULT OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept override;
  bool FindResource(const wchar_t* name, const wchar_t* type, WORD language,
                    HtmlResourceLocation* location) noexcept override;

  HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                          bool* handled) noexcept override;
  HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                bool* handled) noexcept override;
  HRESULT OnFocusGained(orvhtml::IElement* element) noexcept override {
    return TellFocus(element, true);
  }
  HRESULT OnFocusLost(orvhtml::IElement* element) noexcept override {
    return TellFocus(element, false);
  }

  HRESULT Initialize() noexcept override { return S_OK; }
  HRESULT SetEngine(IOrvBase*) noexcept override { return S_OK; }
  HRESULT OnDataLoaded(const wchar_t*) noexcept override { return S_FALSE; }
  HRESULT OnDataFailed(const wchar_t*, HRESULT) noexcept override { return S_FALSE; }
  HRESULT OnDocumentParsed() noexcept override { return S_FALSE; }
  HRESULT OnScriptCall(IOrvBase*, bool*) noexcept override { return S_FALSE; }
  HRESULT OnViewResized(int, int) noexcept override { return S_FALSE; }
  HRESULT OnViewShown() noexcept override { return S_FALSE; }
  HRESULT OnViewHidden() noexcept override { return S_FALSE; }

 private:
  void OnAttributeChanged(const Node& element, std::wstring_view name) override;
  void OnContentChanged(const Node& element) override;
  RECT ScreenRect(const Node& element) override;

  // Between the host's elements and the engine's; null for one that has no counterpart.
  [[nodiscard]] ComPtr<orvhtml::IElement> DrawnElement(const Node& element) const;
  [[nodiscard]] NodePtr OwnElement(orvhtml::IElement* drawn) const;

  HRESULT TellFocus(orvhtml::IElement* drawn, bool gained);

  const ViewListener m_listener;
  ComPtr<IOrvHTMLView> m_view;
  HWND m_window = nullptr;
  ViewContent m_content;
  ComPtr<IOrvHTMLDocument> m_drawn;
};

}  // namespace vo::standin
