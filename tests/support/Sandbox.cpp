#include "tests/support/Sandbox.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/Format.h"

namespace vo {

namespace fs = std::filesystem;

CSandbox::CSandbox(ProgramFiles files) {
  LARGE_INTEGER moment{};
  QueryPerformanceCounter(&moment);
  const std::wstring name = Format(L"{:x}-{:x}", GetCurrentProcessId(), moment.QuadPart);

  m_registryPath = JoinPath(L"Software\\Sandboxes", name);
  const CRegistryKey machine = TestKey(HKEY_CURRENT_USER, JoinPath(m_registryPath, L"Machine"));
  const CRegistryKey user = TestKey(HKEY_CURRENT_USER, JoinPath(m_registryPath, L"User"));
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.Get());
  RegOverridePredefKey(HKEY_CURRENT_USER, user.Get());

  m_folder = (fs::temp_directory_path() / L"Sandboxes" / name).wstring();
  m_layout.programFolder =
      files == ProgramFiles::kPrivate ? Path(L"Program") : standin::BuiltProductFolder();
  m_layout.dataFolder = Path(L"Data");
  standin::Install(m_layout);
}

CSandbox::~CSandbox() {
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, m_registryPath.c_str());
  // A library that is still loaded cannot be deleted; ./test clears what is left.
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

std::wstring CSandbox::Path(std::wstring_view relative) const {
  return JoinPath(m_folder, relative);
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
