#pragma once

#include <string>
#include <string_view>

#include "platform/setup/Installer.h"
#include "platform/setup/PrivateMachine.h"
#include "support/RegistryKey.h"
#include "tests/support/OwnResources.h"

namespace vo {

enum class ProgramFiles {
  kShared,   // used where they were built, and not to be changed
  kPrivate,  // a copy, for a test that damages or removes one
};

// A machine of a test's own, with the product freshly installed: HKEY_LOCAL_MACHINE,
// HKEY_CURRENT_USER and the data folder are private to the process, and gone afterwards.
class CSandbox : public standin::CPrivateMachine {
 public:
  explicit CSandbox(ProgramFiles files, const OwnResources& resources = {});

  [[nodiscard]] const standin::Layout& Layout() const noexcept { return m_layout; }
  // Of the installation, or the sandbox's own when the test has resources of its own.
  [[nodiscard]] const std::wstring& LanguageFolder() const noexcept { return m_languages; }

 private:
  standin::Layout m_layout;
  std::wstring m_languages;
};

// Makes the folders above the file too.
void WriteTestFile(const std::wstring& path, std::string_view bytes);

// Opens a key for reading and writing, and creates it when it is missing.
[[nodiscard]] CRegistryKey TestKey(HKEY root, const std::wstring& path);

}  // namespace vo
