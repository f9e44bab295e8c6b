#include "platform/setup/PrivateMachine.h"

#include <algorithm>
#include <filesystem>

#include "platform/setup/Check.h"
#include "support/Files.h"
#include "support/Format.h"
#include "support/RegistryKey.h"
#include "support/Text.h"

namespace vo::standin {
namespace {

namespace fs = std::filesystem;

CRegistryKey CreatePrivateRoot(const std::wstring& path) {
  CRegistryKey key;
  Check(key.Create(HKEY_CURRENT_USER, path.c_str()), "creating a private registry");
  return key;
}

void Redirect(HKEY root, const CRegistryKey& key) {
  Check(RegOverridePredefKey(root, key.Get()), "switching to a private registry");
}

// As on 64-bit Windows, what is opened below HKEY_LOCAL_MACHINE\Software with KEY_WOW64_32KEY, as
// a 32-bit program does, lies apart from the rest. Wine keeps it apart once the key has this
// sub-key, also in a key that stands in for a predefined one.
void Add32BitView(const CRegistryKey& machine) {
  CRegistryKey view;
  Check(view.Create(machine.Get(), L"Software\\Wow6432Node"), "creating the 32-bit view");
}

std::wstring FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full.data(), nullptr);
  if (length == 0 || length >= MAX_PATH) return path;
  full.resize(length);
  return full;
}

std::vector<fs::path> EntriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator entry{folder, error}, end; !error && entry != end;
       entry.increment(error)) {
    entries.push_back(entry->path());
  }
  return entries;
}

// Deletes what it can at and below the path, each once: the library's own remove_all tries again
// and again under Wine while a file that it has deleted is still open. False when something
// stays; what stays is named, unless it is kept.
class CTreeRemover {
 public:
  explicit CTreeRemover(const std::vector<std::wstring>& kept) noexcept : m_kept{kept} {}

  bool Remove(const fs::path& path) {
    if (IsKept(path)) return false;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return true;
    return fs::is_directory(status) ? RemoveFolder(path) : RemoveFile(path);
  }

  [[nodiscard]] std::vector<std::wstring> Left() && { return std::move(m_left); }

 private:
  bool IsKept(const fs::path& path) const {
    const std::wstring full = FullPath(path.wstring());
    // Code that the program links in may hold what it loads until the process ends.
    if (GetModuleHandleW(full.c_str())) return true;
    return std::ranges::any_of(m_kept,
                               [&](const std::wstring& kept) { return EqualsNoCase(kept, full); });
  }

  bool RemoveFile(const fs::path& path) {
    if (DeleteFileW(path.c_str())) return true;
    m_left.push_back(Format(L"{} (error {})", path.wstring(), GetLastError()));
    return false;
  }

  bool RemoveFolder(const fs::path& folder) {
    bool emptied = true;
    for (const fs::path& entry : EntriesOf(folder)) emptied = Remove(entry) && emptied;
    if (!emptied) return false;
    if (RemoveDirectoryW(folder.c_str())) return true;
    const DWORD error = GetLastError();
    // Windows lists a deleted file until the last handle to it is closed.
    const std::vector<fs::path> held = EntriesOf(folder);
    for (const fs::path& entry : held) {
      m_left.push_back(Format(L"{} (deleted, but still open)", entry.wstring()));
    }
    if (held.empty()) m_left.push_back(Format(L"{} (error {})", folder.wstring(), error));
    return false;
  }

  const std::vector<std::wstring>& m_kept;
  std::vector<std::wstring> m_left;
};

}  // namespace

CPrivateMachine::CPrivateMachine() {
  LARGE_INTEGER moment{};
  QueryPerformanceCounter(&moment);
  const std::wstring name = Format(L"{:x}-{:x}", GetCurrentProcessId(), moment.QuadPart);
  m_folder = (fs::temp_directory_path() / L"Sandboxes" / name).wstring();
  m_registryPath = JoinPath(L"Software\\Sandboxes", name);

  // The user's comes last, since both lie below the real one.
  const CRegistryKey machine = CreatePrivateRoot(JoinPath(m_registryPath, L"Machine"));
  Add32BitView(machine);
  Redirect(HKEY_LOCAL_MACHINE, machine);
  Redirect(HKEY_CURRENT_USER, CreatePrivateRoot(JoinPath(m_registryPath, L"User")));
}

CPrivateMachine::~CPrivateMachine() {
  if (!m_isRemoved) std::ignore = Remove();
}

std::wstring CPrivateMachine::Path(std::wstring_view relative) const {
  return JoinPath(m_folder, relative);
}

void CPrivateMachine::KeepUntilExit(std::wstring path) {
  if (!path.empty()) m_kept.push_back(FullPath(path));
}

std::vector<std::wstring> CPrivateMachine::Remove() {
  if (!m_isRemoved) {
    m_isRemoved = true;
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, m_registryPath.c_str());
  }
  CTreeRemover remover{m_kept};
  remover.Remove(m_folder);
  return std::move(remover).Left();
}

}  // namespace vo::standin
