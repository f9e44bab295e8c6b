#pragma once

#include <cstdint>

#include "htmlui/dialog/FramelessDialogDocumentImpl.h"

namespace vo {

// The setting of Chrome's that the product has changed, as the host numbers it.
enum class KeepChangeState : uint32_t { kNone = 0, kHomePage = 1, kDefaultSearch = 2 };

// The document of the keep-changes guide.
class CChromeKeepChangeDlg final : public ui::CFramelessDialogDocumentImpl {
 public:
  explicit CChromeKeepChangeDlg(KeepChangeState state) noexcept : m_state{state} {}

  const wchar_t* GetUrl() noexcept override { return L"res://CHROME_KEEP_CHANGE.HTML"; }
  HRESULT AdjustStyle(HtmlWindowStyles* styles) noexcept override;
  HRESULT OnInitialized(IOrvHTMLView*) noexcept override { return S_FALSE; }

 private:
  HRESULT OnDocumentComplete() override;

  KeepChangeState m_state;
};

}  // namespace vo
