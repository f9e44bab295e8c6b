#include "platform/setup/PrivateMachine.h"

#include <filesystem>

#include "platform/setup/Check.h"
#include "support/Files.h"
#include "support/Format.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

namespace fs = std::filesystem;

CRegistryKey CreatePrivateRoot(const std::wstring& path) {
  CRegistryKey key;
  Check(key.Create(HKEY_CURRENT_USER, path.c_str()), "creating a private registry");
  return key;
}

void Redirect(HKEY root, const CRegistryKey& key) {
  Check(RegOverridePredefKey(root, key.Get()), "switching to a private registry");
}

// As on 64-bit Windows, what is opened below HKEY_LOCAL_MACHINE\Software with KEY_WOW64_32KEY, as
// a 32-bit program does, lies apart from the rest. Wine keeps it apart once the key has this
// sub-key, also in a key that stands in for a predefined one.
void Add32BitView(const CRegistryKey& machine) {
  CRegistryKey view;
  Check(view.Create(machine.Get(), L"Software\\Wow6432Node"), "creating the 32-bit view");
}

}  // namespace

CPrivateMachine::CPrivateMachine() {
  LARGE_INTEGER moment{};
  QueryPerformanceCounter(&moment);
  const std::wstring name = Format(L"{:x}-{:x}", GetCurrentProcessId(), moment.QuadPart);
  m_folder = (fs::temp_directory_path() / L"Sandboxes" / name).wstring();
  m_registryPath = JoinPath(L"Software\\Sandboxes", name);

  // The user's comes last, since both lie below the real one.
  const CRegistryKey machine = CreatePrivateRoot(JoinPath(m_registryPath, L"Machine"));
  Add32BitView(machine);
  Redirect(HKEY_LOCAL_MACHINE, machine);
  Redirect(HKEY_CURRENT_USER, CreatePrivateRoot(JoinPath(m_registryPath, L"User")));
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
