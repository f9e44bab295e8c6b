#include "runtime/loading/Components.h"

#include <atomic>

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "sdk/base/Locks.h"
#include "support/Files.h"

namespace vo {
namespace {

constinit qk::CCriticalSection g_moduleLoaderLock;
constinit ComPtr<IQkModuleLoader> g_moduleLoader;
constinit std::atomic<bool> g_hasModuleLoader = false;

std::optional<std::wstring> FindFolder(ComponentFolder folder) {
  switch (folder) {
    case ComponentFolder::kShared: return qk::GetSharedComponentsDirectory();
    case ComponentFolder::kInstall: return qk::ExpandPathVariables(L"%INSTALLDIR%");
    case ComponentFolder::kInstall64: return qk::ExpandPathVariables(L"%INSTALLDIR64%");
  }
  return std::nullopt;
}

}  // namespace

IQkModuleLoader* GetModuleLoader() noexcept {
  if (g_hasModuleLoader) return g_moduleLoader.Get();
  const qk::CScopedLock lock{g_moduleLoaderLock};
  if (!g_moduleLoader) TRACE_IF_FAILED(qk::CreateModuleLoader(g_moduleLoader.Put()));
  g_hasModuleLoader = static_cast<bool>(g_moduleLoader);
  return g_moduleLoader.Get();
}

FrameworkResult CreateObjectFromPath(const wchar_t* path, const GUID& classId, const GUID& iid,
                                     IQkModuleLoader* loader, void** out) noexcept {
  RETURN_HR_IF(kFrameworkBadPointer, !loader || !path);
  RETURN_HR(loader->CreateFromFile(path, classId, iid, kLoadVerifiedAndKeep, out));
}

FrameworkResult GetComponentPath(const ComponentFile& file, std::wstring& path) noexcept {
  return Guarded(kFrameworkOutOfMemory, [&]() -> FrameworkResult {
    const std::optional<std::wstring> folder = FindFolder(file.folder);
    RETURN_HR_IF(kFrameworkLoadFailed, !folder);
    path = JoinPath(*folder, file.name);
    RETURN_HR_IF(kFrameworkFileRefused, path.size() >= MAX_PATH);
    return kFrameworkOk;
  });
}

FrameworkResult CreateComponentObject(const ComponentFile& file, const GUID& classId,
                                      const GUID& iid, void** out) noexcept {
  std::wstring path;
  RETURN_IF_FAILED(GetComponentPath(file, path));
  return CreateObjectFromPath(path.c_str(), classId, iid, GetModuleLoader(), out);
}

}  // namespace vo
