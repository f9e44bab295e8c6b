#pragma once

#include <string>
#include <string_view>

namespace vo {

// A value of an INI file in UTF-16 (with its mark) or in ANSI text, by the rules of FindIniValue.
// The fallback stands in for a missing or unreadable file too.
[[nodiscard]] std::wstring ReadIniString(std::wstring_view section, std::wstring_view key,
                                         std::wstring_view fallback, const std::wstring& file);

}  // namespace vo
