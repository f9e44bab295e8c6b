// Stands in for the product's installer. Its steps throw std::exception when they fail.
#pragma once

#include <string>

#include "support/Files.h"

namespace vo::standin {

struct Layout {
  std::wstring programFolder;
  std::wstring dataFolder;

  [[nodiscard]] std::wstring LibraryPath() const {
    return JoinPath(programFolder, L"voUICtlr.dll");
  }
  [[nodiscard]] std::wstring SharedFolder() const { return JoinPath(programFolder, L"Shared"); }
  [[nodiscard]] std::wstring SettingsFile() const { return JoinPath(dataFolder, L"Settings.json"); }
};

// Where the build gathered the product's files, seen from one of its programs.
[[nodiscard]] std::wstring BuiltProductFolder();

// Below Program Files and ProgramData.
[[nodiscard]] Layout MachineLayout();

// The key, below HKEY_LOCAL_MACHINE, that holds the path variables.
[[nodiscard]] std::wstring BaseLibraryKeyPath();

// Copies the files unless they are used where they were built, and writes the registry values and
// the default settings. Settings that are there already stay. It loads none of the libraries.
void Install(const Layout& layout);

// For a program that uses the maker's libraries itself, besides hosting ours.
void LoadBaseLibrary(const Layout& layout);

}  // namespace vo::standin
