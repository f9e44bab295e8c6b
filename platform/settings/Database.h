#pragma once

#include <functional>
#include <mutex>

#include "platform/settings/Tree.h"
#include "sdk/Results.h"

namespace vo::standin {

// A tree and its file. Reads come from memory. A commit takes in what other processes stored
// meanwhile and replaces the file in one step; a damaged file is never replaced. Any thread may
// call.
class CDatabase final : public IStoreBackDoor {
 public:
  explicit CDatabase(std::wstring file) : m_file{std::move(file)} {}

  // kSettingsFileCorrupt, say, when the file cannot be used.
  [[nodiscard]] FrameworkResult Load();

  [[nodiscard]] FrameworkResult FindKey(std::wstring_view path);
  [[nodiscard]] std::optional<SettingValue> ReadValue(std::wstring_view path,
                                                      std::wstring_view name);
  std::optional<SettingValues> ReadKey(std::wstring_view path) override;

  // All the changes, or none.
  FrameworkResult Commit(const std::vector<KeyChange>& changes) override;

  // The watcher is called on the thread that commits a change of that key, outside the lock.
  [[nodiscard]] uint32_t Watch(std::wstring path, std::function<void()> watcher);
  bool StopWatching(uint32_t cookie);

 private:
  struct Watcher {
    std::wstring path;
    std::function<void()> call;
  };

  FrameworkResult LoadOnce();
  FrameworkResult Reload();
  FrameworkResult Store(const std::vector<KeyChange>& changes, std::vector<Watcher>& toTell);

  const std::wstring m_file;
  std::mutex m_mutex;
  std::optional<CTree> m_tree;
  std::string m_fileBytes;  // what m_tree was read from or written as
  std::map<uint32_t, Watcher> m_watchers;
  uint32_t m_lastCookie = 0;
};

}  // namespace vo::standin
