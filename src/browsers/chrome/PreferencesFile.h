#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

struct PreferencesFile {
  std::wstring path;
  std::wstring text;
};

using ChromePrefsFileTest = bool (*)(std::wstring_view text);

// The first preference file of the default profile whose text passes the test; E_FAIL for none. A
// file that is empty, or that Chrome is writing, passes no test.
HRESULT FindChromePreferencesFile(PreferencesFile& file, ChromePrefsFileTest test);

// Fails for a file that is read-only, or that somebody else is reading. Nothing is written.
HRESULT CheckExclusiveAccess(const PreferencesFile& file) noexcept;

}  // namespace vo
