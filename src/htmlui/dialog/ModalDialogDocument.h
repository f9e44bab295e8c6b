#pragma once

#include "htmlui/dialog/FramelessDialogDocumentImpl.h"

namespace vo::ui {

// A frameless dialog that runs modally over a browser, at its document's size and without a taskbar
// button.
class CModalDialogDocument : public CFramelessDialogDocumentImpl {
 public:
  // Returns when the dialog has ended, and fails when it could not be shown. Where the engine
  // cannot use `owner`, the dialog runs topmost over `secondOwner`, unless that is null.
  [[nodiscard]] HRESULT RunModal(HWND owner, HWND secondOwner) noexcept;

  HRESULT AdjustStyle(HtmlWindowStyles* styles) noexcept override;
  HRESULT OnInitialized(IOrvHTMLView* view) noexcept override;

 protected:
  HRESULT EndDialog(INT_PTR result = IDCLOSE) noexcept;

 private:
  bool m_topmost = false;
};

}  // namespace vo::ui
