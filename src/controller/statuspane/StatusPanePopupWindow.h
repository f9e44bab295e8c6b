#pragma once

#include <string>

#include "controller/statuspane/PaneAddress.h"
#include "controller/statuspane/PaneAnchor.h"
#include "controller/statuspane/PaneInfo.h"
#include "controller/statuspane/StatusPaneSink.h"
#include "htmlui/popup/PopupClientBase.h"

namespace vo {

// The pop-up that explains the rating of a page. It decides nothing: it shows the state that it is
// given, and hands the buttons that it does not know to its sink. One serves every showing in a
// window, on that window's thread: SetState, Show, LoadDocument.
class CStatusPanePopupWindow final : public CPopupClientBase {
 public:
  HRESULT InitPaneTable(IUIHost* host);
  void ClearPaneInfos() noexcept;

  void SetSink(IStatusPaneSink* sink) noexcept { m_sink = sink; }

  // Fails for a state without a row, in which the pane shows its document as that stands.
  HRESULT SetState(RatingState state, const RatingDetails& details, std::wstring pageUrl) noexcept;

  // An anchor of zeros hangs the pane from the top edge of the page.
  HRESULT Show(HMODULE module, IUIExtensionSrvc* service, IBrowserWindow* browser,
               const RECT& anchor, const wchar_t* url, PopupAlignment alignment) noexcept;

  // IPopupClient
  HRESULT OnDocumentComplete(IOrvHTMLDocument* document) noexcept override;
  HRESULT OnAdjustRect(int* x, int* y, int* cx, int* cy) noexcept override;
  HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                bool* handled) noexcept override;
  HRESULT OnBeforeDismiss(bool onlyIfOpen) noexcept override;

 private:
  HRESULT OnButtonClick(std::wstring_view id, const CElement& source, bool& handled) override;

  // Null for a state without a row.
  [[nodiscard]] PaneInfo* GetPaneInfo(RatingState state) noexcept;
  void ApplyState(IOrvHTMLDocument& document);
  // Closes the pane for it. False, with nothing done, when the state has no topic.
  bool OpenHelp(bool restoreFocus);
  HRESULT OpenLearnMoreLink();

  ComPtr<IUIHost> m_host;
  IStatusPaneSink* m_sink = nullptr;
  PaneTable m_rows;
  RatingState m_state = kRatingEngineError;
  CPaneAnchor m_anchor;
  CPaneAddress m_address;
  CElement m_body;
};

}  // namespace vo
