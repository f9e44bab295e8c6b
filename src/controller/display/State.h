#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/host/StateDisplay.h"
#include "sdk/UIExtension.h"
#include "sdk/host/Toolbar.h"
#include "support/ComPtr.h"

namespace vo {

// The status button, and the button that stands for it among Chrome's own.
inline constexpr wchar_t kStatusBarElement[] = L"voTB_StatusBar";
inline constexpr wchar_t kBrowserActionElement[] = L"BROWSER_ACTION_UIELEMENT";

// How the toolbar shows one rating. Its texts are loaded once, when it is made.
class CState {
 public:
  explicit CState(const StateDisplaySource& source);

  // A null text keeps its field. The tooltip cannot be replaced.
  void Update(ToolbarStatusKind kind, const wchar_t* statusText, const wchar_t* paneUrl,
              const wchar_t* helpTopic);

  [[nodiscard]] const std::wstring& GetPaneUrl() const noexcept { return m_display->paneUrl; }
  [[nodiscard]] const std::wstring& GetHelpTopic() const noexcept { return m_display->helpTopic; }

  // Fails for a document without the status button, as before it has loaded.
  HRESULT ApplyToToolbar(IToolbarDocument* document) const noexcept;

 private:
  // Replaced and never changed, so that a copy of the state is cheap.
  std::shared_ptr<const StateDisplay> m_display;
};

// One for each RatingState, whose number is its index.
[[nodiscard]] std::vector<CState> LoadRatingStates();

}  // namespace vo
