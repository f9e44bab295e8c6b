#pragma once

#include <string>

#include "guarantee/dialog/BGXMessageDialog.h"

namespace vo {

// Shows the id of the guarantee that was recorded for a purchase. All its controls are links.
class CPurchaseRecordDialog final : public CBGXMessageDialog {
 public:
  CPurchaseRecordDialog(ComPtr<CBGXStateMgr> stateMgr, ComPtr<IBrowserWindow> browser,
                        BGXDialogType type, std::wstring_view guaranteeId)
      : CBGXMessageDialog{std::move(stateMgr), std::move(browser), type},
        m_guaranteeId{guaranteeId} {}

  const wchar_t* GetUrl() noexcept override { return L"res://PURCHASERECORDSUCCESS.HTML"; }

 private:
  HRESULT OnDocumentComplete() override;
  HRESULT OnElementEvent(const ElementEvent& event, bool& handled) override;

  const std::wstring m_guaranteeId;
};

}  // namespace vo
