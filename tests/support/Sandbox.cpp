#include "tests/support/Sandbox.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace vo {

namespace fs = std::filesystem;

CSandbox::CSandbox(ProgramFiles files) {
  m_layout.programFolder =
      files == ProgramFiles::kPrivate ? Path(L"Program") : standin::BuiltProductFolder();
  m_layout.dataFolder = Path(L"Data");
  standin::Install(m_layout);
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
