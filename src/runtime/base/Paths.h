// The base library's knowledge of folders, as strings. Nothing is cached.
#pragma once

#include <optional>
#include <string>

#include "sdk/base/Environment.h"

namespace qk {

struct LocalizedFile {
  std::wstring path;
  LANGID language;
};

[[nodiscard]] std::optional<std::wstring> ExpandPathVariables(const wchar_t* text);
// `retried` learns whether the library asked for a larger buffer before it failed.
[[nodiscard]] std::optional<std::wstring> GetSharedComponentsDirectory(bool* retried = nullptr);
[[nodiscard]] std::optional<LocalizedFile> FindLocalizedFile(const std::wstring& directory,
                                                             const wchar_t* fileName);

// Calls a function of the base library that gives a text, `bool(wchar_t*, uint32_t* size)`, and
// once more when it asks for a larger buffer; `retried` learns whether it did.
template <class Function>
[[nodiscard]] std::optional<std::wstring> ReadText(Function function, bool* retried = nullptr) {
  std::wstring text(MAX_PATH + 1, L'\0');
  auto size = static_cast<uint32_t>(text.size());
  if (retried) *retried = false;
  if (!function(text.data(), &size)) {
    if (size <= text.size()) return std::nullopt;
    if (retried) *retried = true;
    text.resize(size);
    if (!function(text.data(), &size)) return std::nullopt;
  }
  text.resize(wcslen(text.c_str()));
  return text;
}

}  // namespace qk
