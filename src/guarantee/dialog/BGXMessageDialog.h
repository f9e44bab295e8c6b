#pragma once

#include "guarantee/BGXHelper.h"
#include "guarantee/state/BGXStateMgr.h"
#include "htmlui/dialog/ModalDialogDocument.h"

namespace vo {

enum class BGXDialogType : uint32_t {
  kBGXDialogLogin = 1,
  kBGXDialogDisable = 2,
  kBGXDialogDisableSuccess = 3,
  // These two are CPurchaseRecordDialog's.
  kBGXDialogOrderRegistered = 4,
  kBGXDialogOrderNotRegistered = 5,
  kBGXDialogPurchaseDetected = 6,
};
using enum BGXDialogType;

enum class BGXDialogResult : uint32_t {
  kBGXDialogResultNone = 0,
  kBGXDialogResultSkipped = 1,  // The feature was turned on without an account.
  kBGXDialogResultSignInChosen = 2,
  kBGXDialogResultEnabledWithAccount = 3,
};
using enum BGXDialogResult;

// Asks whether to sign in, or whether to turn the feature off, and stores the answer itself. A step
// that fails leaves the dialog open. An object serves one modal run.
class CBGXMessageDialog : public ui::CModalDialogDocument {
 public:
  CBGXMessageDialog(ComPtr<CBGXStateMgr> stateMgr, ComPtr<IBrowserWindow> browser,
                    BGXDialogType type) noexcept
      : m_dialogType{type}, m_stateMgr{std::move(stateMgr)}, m_browserWindow{std::move(browser)} {}

  [[nodiscard]] BGXDialogResult Result() const noexcept { return m_result; }

  const wchar_t* GetUrl() noexcept override { return L"res://BGX_MESSAGE_DIALOG.HTML"; }

 protected:
  HRESULT OnDocumentComplete() override;
  HRESULT OnElementEvent(const ElementEvent& event, bool& handled) override;

  // Turns the feature on with the account that is signed in. Without one it begins a sign-in, whose
  // end is heard of after the dialog has gone.
  HRESULT SignInFromDialog() noexcept;

  const BGXDialogType m_dialogType;
  BGXDialogResult m_result = kBGXDialogResultNone;

 private:
  HRESULT RunAction(std::wstring_view action, bool& handled) noexcept;

  const ComPtr<CBGXStateMgr> m_stateMgr;
  const ComPtr<IBrowserWindow> m_browserWindow;
  CBGXHelper m_bgxHelper;
};

}  // namespace vo
