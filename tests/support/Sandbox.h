#pragma once

#include <string>
#include <string_view>

#include "platform/setup/Installer.h"
#include "support/RegistryKey.h"

namespace vo {

enum class ProgramFiles {
  kShared,   // used where they were built, and not to be changed
  kPrivate,  // a copy, for a test that damages or removes one
};

// A machine of a test's own, with the product freshly installed: HKEY_LOCAL_MACHINE,
// HKEY_CURRENT_USER and the data folder are private to the process, and gone afterwards.
class CSandbox {
 public:
  explicit CSandbox(ProgramFiles files);
  ~CSandbox();
  CSandbox(const CSandbox&) = delete;
  CSandbox& operator=(const CSandbox&) = delete;

  [[nodiscard]] const standin::Layout& Layout() const noexcept { return m_layout; }

  // A path below the private folder.
  [[nodiscard]] std::wstring Path(std::wstring_view relative) const;

 private:
  std::wstring m_folder;
  std::wstring m_registryPath;
  standin::Layout m_layout;
};

// Makes the folders above the file too.
void WriteTestFile(const std::wstring& path, std::string_view bytes);

// Opens a key for reading and writing, and creates it when it is missing.
[[nodiscard]] CRegistryKey TestKey(HKEY root, const std::wstring& path);

}  // namespace vo
