#pragma once

#include <windows.h>

namespace vo {

// Puts the text on the clipboard as UTF-16 and as UTF-8, to stay there after the library has gone.
// E_INVALIDARG for a null or empty text. The thread must not be in the multi-threaded apartment.
[[nodiscard]] HRESULT CopyTextToClipboard(const wchar_t* text) noexcept;

}  // namespace vo
