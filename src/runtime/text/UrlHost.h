#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

// Leaves `host` alone when the text is no address.
[[nodiscard]] HRESULT GetUrlHost(std::wstring_view url, std::wstring& host) noexcept;

}  // namespace vo
