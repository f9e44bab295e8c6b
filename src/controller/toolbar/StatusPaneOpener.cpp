#include "controller/toolbar/StatusPaneOpener.h"

#include "controller/statuspane/PaneRules.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/resources/LocalizedResources.h"

namespace vo {

HRESULT CStatusPaneOpener::Initialize(IUIHost* host, IStatusPaneSink* sink) {
  Uninitialize();
  m_pane = MakeObject<CStatusPanePopupWindow>();
  m_pane->SetSink(sink);
  return m_pane->InitPaneTable(host);
}

void CStatusPaneOpener::Uninitialize() noexcept {
  const ComPtr<CStatusPanePopupWindow> pane = std::move(m_pane);
  if (!pane) return;
  pane->Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
  pane->ClearPaneInfos();
  pane->SetSink(nullptr);
}

HRESULT CStatusPaneOpener::ShowStatusPane(const ToolbarContext& context, BrowserType browser,
                                          IToolbarElement* anchor, UINT autoCloseMs) {
  const ComPtr<CStatusPanePopupWindow> pane = m_pane;
  RETURN_HR_IF(E_FAIL, !pane);
  Close();

  RETURN_HR_IF(E_FAIL, !context.stateMgr || !context.site || !TopWindowOf(context.browser.Get()));
  const std::wstring paneUrl = context.stateMgr->GetPaneUrl();
  RETURN_HR_IF(E_FAIL, paneUrl.empty());

  bool rightAligned = false;
  TRACE_IF_FAILED(context.browser->GetRightAlignFlag(&rightAligned));
  RECT anchorRect{};
  if (anchor) TRACE_IF_FAILED(anchor->GetRect(&anchorRect));

  const StateRecord rating = context.stateMgr->GetStateInfo();
  pane->SetState(PaneStateFor(rating.state), rating.details, context.site->GetCurrentUrl());
  RETURN_IF_FAILED(pane->Show(GetLocalizedResourceModule(), context.extension.Get(),
                              context.browser.Get(), anchorRect, paneUrl.c_str(),
                              rightAligned ? kPopupAlignRight : kPopupAlignLeft));

  m_tooltip.Hide(context.document.Get(), anchor, browser);
  if (autoCloseMs != 0) TRACE_IF_FAILED(pane->SetAutoCloseTimeout(autoCloseMs));
  const HRESULT loaded = pane->LoadDocument();
  if (FAILED(loaded)) m_tooltip.Restore();
  RETURN_HR(loaded);
}

void CStatusPaneOpener::Close() noexcept {
  if (const ComPtr<CStatusPanePopupWindow> pane = m_pane; pane && pane->HasWindow())
    pane->Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
}

}  // namespace vo
