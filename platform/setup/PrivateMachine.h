#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vo::standin {

// While it lives, the process has an empty HKEY_LOCAL_MACHINE, with its own 32-bit view, an empty
// HKEY_CURRENT_USER and a folder of its own. All three are gone afterwards, but for the files that
// something still holds.
class CPrivateMachine {
 public:
  CPrivateMachine();
  ~CPrivateMachine();
  CPrivateMachine(const CPrivateMachine&) = delete;
  CPrivateMachine& operator=(const CPrivateMachine&) = delete;

  // A path below the folder.
  [[nodiscard]] std::wstring Path(std::wstring_view relative) const;

  // A file that the process holds until it ends, besides the libraries that it has loaded, which
  // are all kept. Removing leaves it and the folders above it, and does not name it; the next run
  // of the tests clears them.
  void KeepUntilExit(std::wstring path);

  // Gives the registry back, and deletes the folder in one pass that never waits: any other file
  // that is still open or loaded cannot be deleted, and stays with the folders above it. Answers
  // each that stays, and why; nothing when all are gone. The destructor removes unless this was
  // called.
  [[nodiscard]] std::vector<std::wstring> Remove();

 private:
  std::wstring m_folder;
  std::wstring m_registryPath;
  std::vector<std::wstring> m_kept;
  bool m_isRemoved = false;
};

}  // namespace vo::standin
