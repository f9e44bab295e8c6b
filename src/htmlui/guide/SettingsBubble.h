// The bubble in which Chrome offers to undo a change of its home page or default search. It has no
// name or id to go by, only its make-up.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "sdk/windows/UIAutomation.h"
#include "support/ComPtr.h"

namespace vo {

struct AccessiblePart {
  LONG role;          // ROLE_SYSTEM_*
  std::wstring name;  // Of a static text only.
};

// A question, one link and two buttons, among 11 to 17 parts that include the bubble itself.
[[nodiscard]] bool LooksLikeSettingsBubble(std::span<const AccessiblePart> parts) noexcept;

struct SettingsBubble {
  ComPtr<IUIAutomation> automation;
  ComPtr<IUIAutomationElement> element;
  RECT rect;
  HWND window;
};

// COM has to be initialized on the calling thread.
[[nodiscard]] std::optional<SettingsBubble> FindSettingsBubble();

}  // namespace vo
