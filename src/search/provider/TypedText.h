// What the user types is compared by the rules of the user's language, unlike an address.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

[[nodiscard]] inline std::wstring LowerTypedText(std::wstring_view text) {
  std::wstring lower{text};
  CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
  return lower;
}

// `flags` are those of CompareStringW.
[[nodiscard]] inline bool IsSameTypedText(const std::wstring& a, const std::wstring& b,
                                          DWORD flags = 0) noexcept {
  return CompareStringW(LOCALE_USER_DEFAULT, flags, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

}  // namespace vo
