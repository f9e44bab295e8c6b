#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/common/ImportPatch.h"

namespace vo::standin {

// Gives one module a user profile in a folder of ours, so that it never sees a real Chrome's files.
// What cannot be written throws.
class CChromeUser {
 public:
  CChromeUser(HMODULE module, std::wstring folder);

  // A file of the default profile.
  [[nodiscard]] std::wstring Path(std::wstring_view file = L"Preferences") const;
  void Write(std::string_view text, std::wstring_view file = L"Preferences") const;

  struct Extension {
    std::wstring_view id;
    bool enabled = true;
  };

  // Preferences with these extensions beside one of Chrome's own, which gives the locale.
  void WriteExtensions(std::initializer_list<Extension> extensions,
                       std::string_view locale = "en_US") const;

  // Makes Chrome count as installed, for this user only.
  void InstallChrome() const;

  [[nodiscard]] const std::wstring& Folder() const noexcept { return m_folder; }

 private:
  std::wstring m_folder;
  CImportPatch m_patch;
};

}  // namespace vo::standin
