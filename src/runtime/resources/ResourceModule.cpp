#include "runtime/resources/ResourceModule.h"

#include "runtime/Failure.h"
#include "runtime/base/IniFile.h"
#include "runtime/base/Paths.h"
#include "sdk/base/Context.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

// A value of the maps is read into 260 characters. Cut short, a longer one would name another
// file, so it is refused instead.
constexpr size_t kLongestValue = MAX_PATH - 1;

// Empty when the value is missing or too long.
std::wstring ReadMapValue(const wchar_t* section, const wchar_t* key, const std::wstring& file) {
  std::wstring value = ReadIniString(section, key, L"", file);
  if (value.size() <= kLongestValue) return value;
  TraceError(L"{} of {} takes {} characters", key, file, value.size());
  return {};
}

std::optional<std::wstring> FileIn(std::wstring_view folder, const wchar_t* name) {
  std::wstring path = JoinPath(folder, name);
  if (path.size() < MAX_PATH) return path;
  TraceError(L"The path of {} takes {} characters", name, path.size());
  return std::nullopt;
}

std::optional<std::wstring> FindInModuleMap(const wchar_t* name) {
  const std::optional<std::wstring> folder = GetInstallFolderPath();
  const std::optional<std::wstring> map = folder ? FileIn(*folder, L"stdres.dat") : std::nullopt;
  std::wstring entry;
  if (map) {
    // What the context changes for the read is the base library's affair.
    const qk::CScopedContext context{0};
    entry = ReadMapValue(L"MODULES", name, *map);
  }
  auto path = entry.empty() ? std::nullopt : qk::ExpandPathVariables(entry.c_str());
  if (!path) TraceError(L"The resource-module map has no file for {}", name);
  return path;
}

std::wstring InUserLanguage(const std::wstring& path) {
  if (!EndsWithNoCase(path, L".loc")) return path;
  const std::optional<qk::LocalizedFile> file =
      qk::FindLocalizedFile(std::wstring{FolderOf(path)}, std::wstring{FileNameOf(path)}.c_str());
  return file ? file->path : path;
}

COrvResourceModule LoadAsData(std::wstring path) noexcept {
  const DWORD flags = LOAD_LIBRARY_AS_DATAFILE | LOAD_WITH_ALTERED_SEARCH_PATH |
                      (qk::IsOsAtLeastVista() ? LOAD_LIBRARY_AS_IMAGE_RESOURCE : 0);
  UniqueModule module{LoadLibraryExW(path.c_str(), nullptr, flags)};
  if (module) return {std::move(path), std::move(module)};
  TraceError(L"Cannot load {}: error {}", path, GetLastError());
  return {};
}

}  // namespace

std::optional<std::wstring> GetInstallFolderPath() {
  return qk::ExpandPathVariables(qk::IsWindows64Bit() ? L"%INSTALLDIR64%" : L"%INSTALLDIR%");
}

COrvResourceModule LoadResourceModule(const wchar_t* name) noexcept {
  return Guarded({}, [&]() -> COrvResourceModule {
    const std::optional<std::wstring> path = FindInModuleMap(name);
    if (!path) return {};
    return LoadAsData(InUserLanguage(*path));
  });
}

COrvResourceModule LoadImagesResourceModule() noexcept {
  return Guarded({}, []() -> COrvResourceModule {
    const std::optional<std::wstring> path = FindInModuleMap(L"standard.dll");
    if (!path) return {};
    const std::wstring_view folder = FolderOf(*path);
    const std::optional<std::wstring> languageMap = FileIn(folder, L"LANGVER.MAP");
    const std::wstring language =
        languageMap ? ReadMapValue(L"language", L"IMAGES", *languageMap) : L"";
    if (language.empty()) {
      TraceError(L"The language map of {} names no images", folder);
      return {};
    }
    return LoadAsData(Format(L"{}\\{}\\IMAGES\\{}", folder, language, FileNameOf(*path)));
  });
}

}  // namespace vo
