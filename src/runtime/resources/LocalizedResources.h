// voUICtlr.loc: the library's own documents and strings, in the user's language.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>

#include "support/Resources.h"

namespace vo {

inline constexpr wchar_t kLocalizedResourceFile[] = L"voUICtlr.loc";

// Makes that module, and after it the library itself, the first places where resources are sought.
HRESULT InitializeModule(HMODULE instance) noexcept;

// Null and empty while the module cannot be loaded.
[[nodiscard]] HMODULE GetLocalizedResourceModule() noexcept;
[[nodiscard]] std::wstring GetLocalizedResourceModulePath();

// A string of the resource instances, by a feature's own enumeration of ids. Empty when missing.
template <class StringId>
  requires std::is_enum_v<StringId>
[[nodiscard]] std::wstring LoadResourceString(StringId id) {
  return LoadInstanceString(static_cast<UINT>(id));
}

}  // namespace vo
