#include "platform/settings/Database.h"

#include "support/Files.h"
#include "support/Format.h"
#include "support/Handles.h"
#include "support/ScopeExit.h"

namespace vo::standin {
namespace {

// Keeps other processes off a file while it is read or replaced.
auto LockFile(const std::wstring& file) {
  const std::wstring name = Format(L"qkConf.{:x}", std::hash<std::wstring>{}(ToLower(file)));
  UniqueHandle mutex{CreateMutexW(nullptr, FALSE, name.c_str())};
  WaitForSingleObject(mutex.Get(), INFINITE);
  return ScopeExit{[held = std::move(mutex)] { ReleaseMutex(held.Get()); }};
}

FrameworkResult ReplaceContent(const std::wstring& file, std::string_view bytes) {
  const std::wstring draft = file + L".new";
  if (FAILED(WriteFileBytes(draft, bytes))) return kSettingsDiskFull;
  if (MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING)) return kFrameworkOk;
  DeleteFileW(draft.c_str());
  return kSettingsSharingViolation;
}

bool AreEqual(const SettingValues* a, const SettingValues* b) { return a && b ? *a == *b : a == b; }

}  // namespace

FrameworkResult CDatabase::Load() {
  const std::scoped_lock lock{m_mutex};
  return LoadOnce();
}

FrameworkResult CDatabase::FindKey(std::wstring_view path) {
  const std::scoped_lock lock{m_mutex};
  if (const FrameworkResult loaded = LoadOnce(); FAILED(loaded)) return loaded;
  return m_tree->Find(path) ? kFrameworkOk : kSettingsValueMissing;
}

std::optional<SettingValue> CDatabase::ReadValue(std::wstring_view path, std::wstring_view name) {
  const std::scoped_lock lock{m_mutex};
  const SettingValues* values = SUCCEEDED(LoadOnce()) ? m_tree->Find(path) : nullptr;
  if (!values) return std::nullopt;
  const auto found = values->find(name);
  return found == values->end() ? std::nullopt : std::optional{found->second};
}

std::optional<SettingValues> CDatabase::ReadKey(std::wstring_view path) {
  const std::scoped_lock lock{m_mutex};
  const SettingValues* values = SUCCEEDED(LoadOnce()) ? m_tree->Find(path) : nullptr;
  return values ? std::optional{*values} : std::nullopt;
}

FrameworkResult CDatabase::Commit(const std::vector<KeyChange>& changes) {
  std::vector<Watcher> toTell;
  const FrameworkResult result = Store(changes, toTell);
  for (const Watcher& watcher : toTell) watcher.call();
  return result;
}

uint32_t CDatabase::Watch(std::wstring path, std::function<void()> watcher) {
  const std::scoped_lock lock{m_mutex};
  m_watchers[++m_lastCookie] = {std::move(path), std::move(watcher)};
  return m_lastCookie;
}

bool CDatabase::StopWatching(uint32_t cookie) {
  decltype(m_watchers)::node_type watcher;  // ends after the lock
  const std::scoped_lock lock{m_mutex};
  watcher = m_watchers.extract(cookie);
  return !watcher.empty();
}

FrameworkResult CDatabase::LoadOnce() {
  if (m_tree) return kFrameworkOk;
  if (m_file.empty()) return kSettingsNotInitialized;
  const auto fileLock = LockFile(m_file);
  return Reload();
}

FrameworkResult CDatabase::Reload() {
  std::string bytes;
  if (FAILED(ReadFileBytes(m_file, bytes))) {
    if (PathExists(m_file)) return kSettingsSharingViolation;
    bytes = "{}";
  }
  if (m_tree && bytes == m_fileBytes) return kFrameworkOk;
  std::optional<CTree> tree = CTree::Parse(bytes);
  if (!tree) return kSettingsFileCorrupt;
  m_tree = std::move(tree);
  m_fileBytes = std::move(bytes);
  return kFrameworkOk;
}

FrameworkResult CDatabase::Store(const std::vector<KeyChange>& changes,
                                 std::vector<Watcher>& toTell) {
  if (m_file.empty()) return kSettingsNotInitialized;
  const std::scoped_lock lock{m_mutex};
  const auto fileLock = LockFile(m_file);
  if (const FrameworkResult loaded = Reload(); FAILED(loaded)) return loaded;

  CTree tree = *m_tree;
  for (const KeyChange& change : changes) tree.Apply(change);
  if (tree == *m_tree) return kFrameworkOk;
  std::string bytes = tree.Serialize();
  if (const FrameworkResult written = ReplaceContent(m_file, bytes); FAILED(written))
    return written;

  for (const auto& [cookie, watcher] : m_watchers) {
    if (!AreEqual(tree.Find(watcher.path), m_tree->Find(watcher.path))) toTell.push_back(watcher);
  }
  m_tree = std::move(tree);
  m_fileBytes = std::move(bytes);
  return kFrameworkOk;
}

}  // namespace vo::standin
