#pragma once

#include "htmlui/popup/PopupClientBase.h"
#include "offers/settings/ToolbarSwitches.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

// The client of the toolbar's settings pop-up. Each showing reads the settings anew; a switch is
// stored at once, and takes effect when the browser next starts.
class CPopupSettings final : public CPopupClientBase {
 public:
  [[nodiscard]] static const wchar_t* GetDocumentUrl() noexcept {
    return L"res://SETTINGSPOPUP.HTML";
  }

  // S_FALSE when the user has never switched the password manager on or off.
  HRESULT OnDocumentComplete(IOrvHTMLDocument* document) noexcept override;
  HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                          const wchar_t* sourceId, int code, IOrvBase* params,
                          bool* handled) noexcept override;

 private:
  HRESULT PrepareDocument();
  HRESULT MarkMainUiLink() const noexcept;
  void MarkUnavailable(const char* id) const noexcept;
  void ShowRestartNotice() const noexcept;

  HRESULT OnClick(std::wstring_view id);
  HRESULT ToggleSafeSearch();
  HRESULT ToggleSafeShare();
  HRESULT OpenSearchSettings();
  [[nodiscard]] CToolbarSwitches OpenSwitches() const;

  CSettingsStore m_store;
  BrowserType m_browserType = kBrowserTypeUnknown;
  SwitchStates m_on;
  // Whether the user has left a switch otherwise than this window started with it. Only a switch
  // that was stored counts, so that a failed click asks for no restart.
  SwitchStates m_changed;
};

}  // namespace vo
