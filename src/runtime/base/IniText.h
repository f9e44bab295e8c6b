#pragma once

#include <optional>
#include <string_view>

namespace vo {

// A value of the product's own INI files; nothing when it is missing or empty.
//
// These rules are not Windows' rules, and installed files may rely on them: lines end with CR LF
// only, a section or key matches when it merely begins with the name asked for, and a later header
// does not end a section.
[[nodiscard]] std::optional<std::wstring_view> FindIniValue(std::wstring_view text,
                                                            std::wstring_view section,
                                                            std::wstring_view key) noexcept;

}  // namespace vo
