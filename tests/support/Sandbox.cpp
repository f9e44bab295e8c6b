#include "tests/support/Sandbox.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

namespace vo {

namespace fs = std::filesystem;

CSandbox::CSandbox(ProgramFiles files, const OwnResources& resources) {
  m_layout.programFolder =
      files == ProgramFiles::kPrivate ? Path(L"Program") : standin::BuiltProductFolder();
  m_layout.dataFolder = Path(L"Data");
  standin::Install(m_layout);
  m_languages = JoinPath(m_layout.programFolder, L"MUI");
  if (resources.IsEmpty()) return;

  if (files == ProgramFiles::kShared) {
    const std::wstring own = Path(L"MUI");
    fs::copy(m_languages, own, fs::copy_options::recursive);
    m_languages = own;
    CRegistryKey key;
    if (key.Create(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath().c_str()) != ERROR_SUCCESS ||
        key.SetString(L"MUIDIR", m_languages) != ERROR_SUCCESS) {
      throw std::runtime_error{"the language folder cannot be moved"};
    }
  }
  resources.WriteInto(m_languages);
}

void WriteTestFile(const std::wstring& path, std::string_view bytes) {
  fs::create_directories(FolderOf(path));
  EXPECT_HRESULT_SUCCEEDED(WriteFileBytes(path, bytes));
}

CRegistryKey TestKey(HKEY root, const std::wstring& path) {
  CRegistryKey key;
  EXPECT_EQ(key.Create(root, path.c_str()), ERROR_SUCCESS);
  return key;
}

}  // namespace vo
