#include "guarantee/dialog/PurchaseRecordDialog.h"

#include "runtime/clipboard/Clipboard.h"
#include "runtime/text/Utf8Buffer.h"
#include "support/Text.h"

namespace vo {

HRESULT CPurchaseRecordDialog::OnDocumentComplete() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): this document has none of the message's views
  RETURN_IF_FAILED(CModalDialogDocument::OnDocumentComplete());
  // The id comes from a web page, by way of the extension.
  if (!m_guaranteeId.empty()) FindElement("GuaranteeId").SetText(CUtf8Buffer{m_guaranteeId});
  return FindElement("orderCompletionPopup")
      .SetAttribute("dlgtype", m_dialogType == kBGXDialogOrderRegistered
                                   ? L"OrderCompleteTARegistered"
                                   : L"OrderCompleteTANotRegistered");
}

HRESULT CPurchaseRecordDialog::OnElementEvent(const ElementEvent& event, bool& handled) {
  if (event.sinking) return E_FAIL;
  handled = event.code == kHyperlinkClick;
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the message dialog's actions have no place here
  if (!handled) return CModalDialogDocument::OnElementEvent(event, handled);

  if (EqualsNoCase(event.sourceId, L"copyGuarantee")) {
    RETURN_IF_FAILED(CopyTextToClipboard(m_guaranteeId.c_str()));
  } else if (EqualsNoCase(event.sourceId, L"closebtn")) {
    EndDialog();
  } else if (EqualsNoCase(event.sourceId, L"signin")) {
    m_result = kBGXDialogResultSignInChosen;
    RETURN_IF_FAILED(SignInFromDialog());
  }
  return S_OK;
}

}  // namespace vo
