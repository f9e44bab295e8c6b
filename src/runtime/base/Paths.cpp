#include "runtime/base/Paths.h"

namespace qk {

std::optional<std::wstring> ExpandPathVariables(const wchar_t* text) {
  return ReadText(
      [&](wchar_t* buffer, uint32_t* size) { return QkExpandPathVariables(text, buffer, size); });
}

std::optional<std::wstring> GetSharedComponentsDirectory(bool* retried) {
  return ReadText(QkGetSharedComponentsDirectory, retried);
}

std::optional<LocalizedFile> FindLocalizedFile(const std::wstring& directory,
                                               const wchar_t* fileName) {
  LANGID language = 0;
  std::optional<std::wstring> path = ReadText([&](wchar_t* buffer, uint32_t* size) {
    return QkFindLocalizedFile(directory.c_str(), fileName, buffer, size, &language);
  });
  if (!path) return std::nullopt;
  return LocalizedFile{std::move(*path), language};
}

}  // namespace qk
