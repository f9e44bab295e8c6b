#pragma once

#include "controller/statuspane/StatusPanePopupWindow.h"
#include "controller/toolbar/AnchorTooltip.h"
#include "controller/toolbar/ToolbarContext.h"

namespace vo {

// Owns a window's status pane, and hangs it from the status button.
class CStatusPaneOpener {
 public:
  // The sink is called until Uninitialize has returned.
  HRESULT Initialize(IUIHost* host, IStatusPaneSink* sink);
  void Uninitialize() noexcept;

  // Without an anchor the pane hangs from the top of the page. An `autoCloseMs` of 0 is never.
  HRESULT ShowStatusPane(const ToolbarContext& context, BrowserType browser,
                         IToolbarElement* anchor, UINT autoCloseMs);
  void Close() noexcept;
  void OnPaneClosed() noexcept { m_tooltip.Restore(); }

  [[nodiscard]] bool IsVisible() const noexcept { return m_pane && m_pane->IsVisible(); }

 private:
  ComPtr<CStatusPanePopupWindow> m_pane;
  CAnchorTooltip m_tooltip;
};

}  // namespace vo
