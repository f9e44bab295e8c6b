/*
 * Runs the status pane as a pop-up window over a table with one row for each state. InitPaneTable
 * loads the table, SetState picks a row and stores the page's data in it, and Show makes the
 * anchor and creates the window. OnDocumentComplete then writes the row into the document, and
 * OnAdjustRect places the window through the anchor. Keys and clicks act on the same current
 * state, and dismissal tells the sink and drops the body element.
 */
#include "controller/statuspane/StatusPanePopupWindow.h"

#include <utility>

#include "controller/statuspane/HelpTopics.h"
#include "controller/statuspane/PaneStrings.h"
#include "controller/statuspane/PaneWriter.h"
#include "runtime/Failure.h"
#include "runtime/features/FeatureManager.h"
#include "runtime/host/HostServices.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/settings/ConfiguredLinks.h"
#include "runtime/user/SettingsPassword.h"
#include "support/Text.h"

namespace vo {
namespace {

bool IsReportSiteEnabled() noexcept {
  return FeatureAttributeOr(FEATID_WebProtection, kAttributeReportSite, true);
}

// The first host to be asked answers for the process.
bool IsPageInfoServiceAvailable(IUIHost* host) noexcept {
  // A failed first request is kept as well, and the full report link then stays hidden until the
  // process ends.
  static const bool available = [host] {
    ComPtr<IPageInfoSrvc> service;
    return SUCCEEDED(TRACE_IF_FAILED(RequireService(service, host)));
  }();
  return available;
}

}  // namespace

HRESULT CStatusPanePopupWindow::InitPaneTable(IUIHost* host) {
  RETURN_HR_IF(E_INVALIDARG, !host);
  m_host = host;
  m_rows = LoadPaneTable(IsStandaloneKeyvane());
  return S_OK;
}

// The sink is told that the pane closed even if none was open. Afterwards SetState fails until
// InitPaneTable has loaded the table again.
void CStatusPanePopupWindow::ClearPaneInfos() noexcept {
  OnBeforeDismiss(false);
  m_rows.clear();
}

// The pointer leads into m_rows, so it must not be used after the table is cleared or reloaded.
PaneInfo* CStatusPanePopupWindow::GetPaneInfo(RatingState state) noexcept {
  const auto found = m_rows.find(state);
  return found == m_rows.end() ? nullptr : &found->second;
}

// m_state changes even when the state has no row and E_FAIL is returned; ApplyState then finds
// nothing to write. Other rows keep the page data of their own last showing.
HRESULT CStatusPanePopupWindow::SetState(RatingState state, const RatingDetails& details,
                                         std::wstring pageUrl) noexcept {
  m_state = state;
  PaneInfo* row = GetPaneInfo(state);
  RETURN_HR_IF(E_FAIL, !row);
  row->pageUrl = std::move(pageUrl);
  row->details = details;
  return S_OK;
}

HRESULT CStatusPanePopupWindow::Show(HMODULE module, IUIExtensionSrvc* service,
                                     IBrowserWindow* browser, const RECT& anchor,
                                     const wchar_t* url, PopupAlignment alignment) noexcept {
  RETURN_HR_IF(E_POINTER, !browser);
  // Made before Create, which needs its rectangle and offset, and anew for each showing, so that
  // no button position remembered from an earlier one is used.
  m_anchor = CPaneAnchor{*browser, anchor};
  return Create({.module = module,
                 .service = service,
                 .browser = browser,
                 .anchor = m_anchor.Rect(),
                 .url = url,
                 .kind = kPopupKindToolbarPanel,
                 .alignment = alignment,
                 .offsetX = m_anchor.OffsetX()});
}

HRESULT CStatusPanePopupWindow::OnDocumentComplete(IOrvHTMLDocument* document) noexcept {
  if (!document) return S_OK;
  // Set before ApplyState, which writes the arrow attribute on it. OnAdjustRect leaves the
  // position alone until it is there.
  m_body = CElement::Find(document, "body");
  Guarded([&] { ApplyState(*document); });
  m_body.SetState(orvhtml::kStateFocus | orvhtml::kStateTabFocus, orvhtml::kStateAll);
  return S_OK;
}

void CStatusPanePopupWindow::ApplyState(IOrvHTMLDocument& document) {
  PaneInfo* row = GetPaneInfo(m_state);
  if (!row || !Browser()) {
    TraceError(L"The pane has nothing to say in state {}", static_cast<uint32_t>(m_state));
    return;
  }

  // Protection can be turned on from here only where a password guards the setting.
  if (m_state == kRatingProtectionOff && m_sink && m_sink->ShouldShowSettingsItems() &&
      IsSettingsPasswordEnabled()) {
    row->errorButtonText = LoadResourceString(PaneString::kTurnOnWithPassword);
  }

  WritePane(document, *row,
            {.site = m_address.Find(*Browser(), *row),
             .canReportSite = IsReportSiteEnabled(),
             .hasReportServer = IsPageInfoServiceAvailable(m_host.Get())});
  // A starting direction: placement under a button turns the arrow to match, and placement in the
  // page clears it.
  m_body.SetAttribute("pointer", L"Top");
}

HRESULT CStatusPanePopupWindow::OnAdjustRect(int* x, int* y, int* cx, int* cy) noexcept {
  if (!m_body) return S_OK;
  // The outputs are written only after Place has returned, so the proposed position stands if it
  // throws.
  Guarded([&] {
    const POINT origin = m_anchor.Place({*x, *y}, {*cx, *cy}, m_body);
    *x = origin.x;
    *y = origin.y;
  });
  return S_OK;
}

HRESULT CStatusPanePopupWindow::OnKey(orvhtml::IElement*, orvhtml::IElement*, IOrvBase* params,
                                      bool* handled) noexcept {
  const std::optional<KeyEvent> event = ReadKeyEvent(params);
  // handled is tested for null before it is read. Only a sinking F1 that nobody has handled yet
  // goes on to open help.
  if (!handled || *handled || !event || !event->sinking || event->key != VK_F1) return S_OK;
  // OpenHelp closes the window and still uses its members afterwards, so a reference is held
  // meanwhile.
  const ComPtr<IPopupClient> keepAlive{this};
  *handled = Guarded(false, [&] { return OpenHelp(/*restoreFocus=*/true); });
  return S_OK;
}

HRESULT CStatusPanePopupWindow::OnBeforeDismiss(bool) noexcept {
  if (m_sink) m_sink->OnPaneClosed();
  m_body = {};
  return S_OK;
}

HRESULT CStatusPanePopupWindow::OnButtonClick(std::wstring_view id, const CElement& source,
                                              bool& handled) {
  if (!source) return S_OK;
  // The sink may run a dialog, during which the browser window can be closed.
  const ComPtr<IPopupClient> keepAlive{this};
  const std::wstring action = source.Attribute("action");
  // Set before the id is examined, so a click with a source element counts as handled even if no
  // branch below knows it.
  handled = true;

  if (id.empty()) return S_OK;
  if (EqualsNoCase(id, L"Help")) {
    // OpenHelp closes the pane itself when there is a topic; this Close is for a state without
    // one.
    if (!OpenHelp(/*restoreFocus=*/false)) Close(/*onlyIfOpen=*/true, /*restoreFocus=*/false);
  } else if (EqualsNoCase(action, L"closePopup")) {
    Close(/*onlyIfOpen=*/true, /*restoreFocus=*/true);
  } else if (EqualsNoCase(action, kLearnMoreLink)) {  // It is named after its configured link.
    // If the link cannot be opened, the pane stays up.
    if (SUCCEEDED(OpenLearnMoreLink())) Close(/*onlyIfOpen=*/true, /*restoreFocus=*/true);
  } else if (m_sink && m_sink->OnPaneButton(id, m_state)) {
    // The sink decides: the pane closes only when OnPaneButton returns true for this button and
    // state.
    Close(/*onlyIfOpen=*/true, /*restoreFocus=*/false);
  }
  return S_OK;
}

bool CStatusPanePopupWindow::OpenHelp(bool restoreFocus) {
  const PaneInfo* row = GetPaneInfo(m_state);
  if (!row || row->helpTopic.empty()) return false;
  // Copied because row points into m_rows, which should not be relied on once closing has begun.
  const std::wstring topic = row->helpTopic;
  Close(/*onlyIfOpen=*/false, restoreFocus);
  OpenHelpTopic(topic, Browser());
  return true;
}

HRESULT CStatusPanePopupWindow::OpenLearnMoreLink() {
  RETURN_HR_IF(E_FAIL, !Browser());
  return OpenConfiguredLink(*Browser(), kLearnMoreLink);
}

}  // namespace vo
