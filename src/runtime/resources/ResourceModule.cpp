#include "runtime/resources/ResourceModule.h"

#include "runtime/Failure.h"
#include "runtime/base/IniFile.h"
#include "runtime/base/Paths.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

std::optional<std::wstring> FindInModuleMap(const wchar_t* name) {
  const std::optional<std::wstring> folder = GetInstallFolderPath();
  const std::wstring entry =
      folder ? ReadIniString(L"MODULES", name, L"", JoinPath(*folder, L"stdres.dat")) : L"";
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
    const std::wstring language =
        ReadIniString(L"language", L"IMAGES", L"", JoinPath(folder, L"LANGVER.MAP"));
    if (language.empty()) {
      TraceError(L"The language map of {} names no images", folder);
      return {};
    }
    return LoadAsData(Format(L"{}\\{}\\IMAGES\\{}", folder, language, FileNameOf(*path)));
  });
}

}  // namespace vo
