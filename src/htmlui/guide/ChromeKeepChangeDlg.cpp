#include "htmlui/guide/ChromeKeepChangeDlg.h"

#include "runtime/Failure.h"

namespace vo {

HRESULT CChromeKeepChangeDlg::AdjustStyle(HtmlWindowStyles* styles) noexcept {
  RETURN_HR_IF(E_POINTER, !styles);
  *styles = {.style = WS_POPUP, .extendedStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW};
  return S_OK;
}

// Not after the frameless dialog's own: the guide is not to be dragged away from the bubble.
HRESULT CChromeKeepChangeDlg::OnDocumentComplete() {
  const CElement content = FindElement("Guided_DLG_ContentArea");
  switch (m_state) {
    case KeepChangeState::kHomePage: return content.SetAttribute("state", L"HP");
    case KeepChangeState::kDefaultSearch: return content.SetAttribute("state", L"DSP");
    default: return S_FALSE;
  }
}

}  // namespace vo
