#include "htmlui/dialog/ModalDialogDocument.h"

#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"

namespace vo::ui {

HRESULT CModalDialogDocument::RunModal(HWND owner, HWND secondOwner) noexcept {
  const ComPtr<IOrvHTMLDocumentHandler> document{this};
  ComPtr<IOrvHTMLWindow> window;
  RETURN_IF_FAILED(FrameworkResultToHResult(CreateOrvHTMLWindow(window)));

  INT_PTR endCode = 0;
  HRESULT result = window->DoModal(owner, document.Get(), &endCode);
  if (result == E_ACCESSDENIED && secondOwner) {
    // Nothing else would keep it in front of the browser.
    m_topmost = true;
    result = window->DoModal(secondOwner, document.Get(), &endCode);
  }
  window->Close();
  RETURN_HR(result);
}

HRESULT CModalDialogDocument::AdjustStyle(HtmlWindowStyles* styles) noexcept {
  RETURN_IF_FAILED(CFramelessDialogDocumentImpl::AdjustStyle(styles));
  styles->extendedStyle &= ~WS_EX_APPWINDOW;
  return S_OK;
}

HRESULT CModalDialogDocument::OnInitialized(IOrvHTMLView* view) noexcept {
  MakeDraggable();
  if (view && m_topmost) {
    TRACE_IF_FAILED(view->SetPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE));
  }
  return S_OK;
}

HRESULT CModalDialogDocument::EndDialog(INT_PTR result) noexcept {
  RETURN_HR_IF(E_UNEXPECTED, !WindowControl());
  RETURN_HR(WindowControl()->EndDialog(result));
}

}  // namespace vo::ui
