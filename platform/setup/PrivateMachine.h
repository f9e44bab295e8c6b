#pragma once

#include <string>
#include <string_view>

namespace vo::standin {

// While it lives, the process has an empty HKEY_LOCAL_MACHINE, with its own 32-bit view, an empty
// HKEY_CURRENT_USER and a folder of its own. All three are gone afterwards.
class CPrivateMachine {
 public:
  CPrivateMachine();
  ~CPrivateMachine();
  CPrivateMachine(const CPrivateMachine&) = delete;
  CPrivateMachine& operator=(const CPrivateMachine&) = delete;

  // A path below the folder.
  [[nodiscard]] std::wstring Path(std::wstring_view relative) const;

 private:
  std::wstring m_folder;
  std::wstring m_registryPath;
};

}  // namespace vo::standin
