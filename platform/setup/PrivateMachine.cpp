#include "platform/setup/PrivateMachine.h"

#include <filesystem>

#include "platform/setup/Check.h"
#include "support/Files.h"
#include "support/Format.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

namespace fs = std::filesystem;

void Redirect(HKEY root, const std::wstring& path) {
  CRegistryKey key;
  Check(key.Create(HKEY_CURRENT_USER, path.c_str()), "creating a private registry");
  Check(RegOverridePredefKey(root, key.Get()), "switching to a private registry");
}

}  // namespace

CPrivateMachine::CPrivateMachine() {
  LARGE_INTEGER moment{};
  QueryPerformanceCounter(&moment);
  const std::wstring name = Format(L"{:x}-{:x}", GetCurrentProcessId(), moment.QuadPart);
  m_folder = (fs::temp_directory_path() / L"Sandboxes" / name).wstring();
  m_registryPath = JoinPath(L"Software\\Sandboxes", name);

  // The user's comes last, since both lie below the real one.
  Redirect(HKEY_LOCAL_MACHINE, JoinPath(m_registryPath, L"Machine"));
  Redirect(HKEY_CURRENT_USER, JoinPath(m_registryPath, L"User"));
}

CPrivateMachine::~CPrivateMachine() {
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, m_registryPath.c_str());
  // A library that is still loaded cannot be deleted; ./test clears what is left.
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

std::wstring CPrivateMachine::Path(std::wstring_view relative) const {
  return JoinPath(m_folder, relative);
}

}  // namespace vo::standin
