#include "support/Files.h"

#include "support/HResult.h"
#include "support/Handles.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vo {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

// Whether another handle has locked a part of the file, as a writer does while the content is
// incomplete. Not every file system refuses to read such a part, so this is asked before the read.
// The lock is given back at once: a writer that locks nothing must not fail while we read.
bool IsLockedByOthers(HANDLE file) noexcept {
  OVERLAPPED whole{};
  if (LockFileEx(file, LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    return false;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION;
}

}  // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  if (name.starts_with(L'\\')) name.remove_prefix(1);
  std::wstring path{folder};
  if (!path.empty() && !path.ends_with(L'\\')) path += L'\\';
  path += name;
  return path;
}

std::wstring_view FolderOf(std::wstring_view path) noexcept {
  const size_t separator = path.find_last_of(kSeparators);
  return path.substr(0, separator == std::wstring_view::npos ? 0 : separator);
}

std::wstring_view FileNameOf(std::wstring_view path) noexcept {
  const size_t separator = path.find_last_of(kSeparators);
  return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

bool PathExists(const std::wstring& path) noexcept {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

HRESULT ReadFileBytes(const std::wstring& path, std::string& bytes, DWORD sharing) {
  bytes.clear();
  const UniqueHandle file =
      AdoptFile(CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size)) return LastErrorAsHResult();
  if (IsLockedByOthers(file.Get())) return HRESULT_FROM_WIN32(ERROR_LOCK_VIOLATION);
  if (size.QuadPart >= MAXDWORD) return HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE);

  std::string content(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file.Get(), content.data(), size.LowPart, &read, nullptr)) {
    return LastErrorAsHResult();
  }
  if (read != size.LowPart) return HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
  bytes = std::move(content);
  return S_OK;
}

HRESULT WriteFileBytes(const std::wstring& path, std::string_view bytes) noexcept {
  const UniqueHandle file = AdoptFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file ||
      !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    return LastErrorAsHResult();
  }
  return written == bytes.size() ? S_OK : HRESULT_FROM_WIN32(ERROR_WRITE_FAULT);
}

HMODULE ThisModule() noexcept { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ModulePath(HMODULE module) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
  }
}

}  // namespace vo
