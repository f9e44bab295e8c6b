#include "runtime/resources/MUIResourceLoader.h"

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"

namespace vo {

std::optional<std::wstring> GetMuiDirectory() { return qk::ExpandPathVariables(L"%MUIDIR%"); }

HMODULE CMUIResourceLoader::Module() noexcept {
  const qk::CScopedLock lock{m_lock};
  Load();
  return m_module.Get();
}

std::wstring CMUIResourceLoader::Path() {
  const qk::CScopedLock lock{m_lock};
  Load();
  return m_path;
}

LANGID CMUIResourceLoader::Language() noexcept {
  const qk::CScopedLock lock{m_lock};
  Load();
  return m_language;
}

void CMUIResourceLoader::Load() noexcept {
  if (m_module) return;
  Guarded([&] {
    const std::optional<std::wstring> folder = GetMuiDirectory();
    if (!folder) return TraceError(L"The language folder is unknown");
    std::optional<qk::LocalizedFile> file = qk::FindLocalizedFile(*folder, m_fileName);
    if (!file) return TraceError(L"No language has {}", m_fileName);

    m_module.Reset(LoadLibraryExW(file->path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!m_module) return TraceError(L"Cannot load {}: error {}", file->path, GetLastError());
    m_path = std::move(file->path);
    m_language = file->language;
  });
}

}  // namespace vo
