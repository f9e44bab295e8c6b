// The product's settings that the user can reach from the toolbar.
#pragma once

#include <windows.h>

namespace vo {

// Asks for the settings password first, in a dialog over `owner`. S_FALSE when the user cancels.
[[nodiscard]] HRESULT EnableWebProtection(HWND owner);

// Whether the status pane may offer to change settings. Read once for the process.
[[nodiscard]] bool ShouldShowSettingsItems() noexcept;

}  // namespace vo
