#pragma once

#include <functional>
#include <optional>

#include "platform/common/StandIn.h"
#include "platform/html/engine/Input.h"
#include "platform/html/engine/Parameters.h"
#include "platform/html/engine/page/Page.h"
#include "sdk/html/Document.h"

namespace vo::standin::html {

// A page and its handler, from the load until the view lets go of them.
//
// A handler may close its document from inside any call. The document then raises nothing more, but
// it is taken apart, and the handler detached, only when the outermost call has returned.
class CDocument final : public CStandIn<IOrvHTMLDocument> {
 public:
  CDocument(IOrvHTMLDocumentHandler* handler, HWND view);

  [[nodiscard]] HRESULT Load();
  // A handler that goes on with the next document is not detached.
  void Close(IOrvHTMLDocumentHandler* nextHandler = nullptr);

  // Null unless the document is loaded.
  [[nodiscard]] CPage* Page() { return m_page ? &*m_page : nullptr; }
  [[nodiscard]] CInput& Input() { return m_input; }
  [[nodiscard]] HWND View() const { return m_view; }
  [[nodiscard]] ComPtr<orvhtml::IElement> ElementOf(const Node& node);

  // Empty for a message that is left to Windows.
  std::optional<LRESULT> OnViewMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // A click on a link that no handler takes follows the link, which is recorded:
  //   html.FollowLink   the address
  void RaiseEvent(HtmlEventCode code, const Node& target, const Node& source);
  // True when the key is to have no further effect.
  bool RaiseKey(Keystroke stroke, const Node& target);
  void NotifyFocus(const Node& node, bool gained);

  HRESULT FindFirstElement(const char* idOrSelector, orvhtml::IElement** element) noexcept override;

 private:
  class CCall;

  bool Offer(const std::function<void(Phase, bool* handled)>& raise);
  void FitPageToView();
  void TakeApart();

  ComPtr<IOrvHTMLDocumentHandler> m_handler;
  HWND m_view;  // Null once the document is closed.
  std::optional<CPage> m_page;
  CInput m_input{*this};
  int m_openCalls = 0;
  bool m_detachesHandler = true;
};

}  // namespace vo::standin::html
