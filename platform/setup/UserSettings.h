#pragma once

#include <string>

namespace vo::standin {

// The current user's key below that of the toolbar.
[[nodiscard]] std::wstring UserSettingsKey();

// Gives the current user the values that the offers count on, and that nothing in the library
// creates by itself. Those that are there stay. To be called after Install.
void SeedUserSettings();

}  // namespace vo::standin
