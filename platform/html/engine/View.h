#pragma once

#include <functional>

#include "platform/html/engine/Document.h"
#include "sdk/html/View.h"
#include "support/Window.h"

namespace vo::standin::html {

class CView final : public CStandIn<IOrvHTMLView>, public CWindowImpl {
 public:
  CView() = default;
  // The view of a top-level window stands for that window, and tells it before each paint so that
  // it can follow the document's size.
  explicit CView(std::function<void()> beforePaint) : m_beforePaint{std::move(beforePaint)} {}
  ~CView() override;

  // Empty without a document.
  [[nodiscard]] SIZE PreferredSize() const;

  HRESULT Attach(HWND parent, const RECT* rect) noexcept override;
  HRESULT Detach() noexcept override;
  HRESULT GetHwnd(HWND* window) noexcept override;
  HRESULT GetPreferredHeight(int* height) noexcept override;
  HRESULT GetPreferredWidth(int* width) noexcept override;
  HRESULT GetRootElement(orvhtml::IElement** root) noexcept override;
  HRESULT LoadDocument(IOrvHTMLDocumentHandler* handler) noexcept override;
  HRESULT OnActivated() noexcept override;
  HRESULT SetPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept override;

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;

  [[nodiscard]] CPage* Page() const { return m_document ? m_document->Page() : nullptr; }
  [[nodiscard]] HWND OuterWindow() const { return m_beforePaint ? GetParent(Handle()) : Handle(); }
  void Paint();
  void LetGo();

  std::function<void()> m_beforePaint;
  ComPtr<CDocument> m_document;
};

}  // namespace vo::standin::html
