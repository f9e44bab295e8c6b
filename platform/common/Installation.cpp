/*
 * Builds paths below the isolation silo's key and reads the base library's values there; a failed
 * open and a failed query look alike, as both give an empty string.
 */
#include "platform/common/Installation.h"

#include "support/Files.h"
#include "support/RegistryKey.h"

namespace vo::standin {

std::wstring SiloKeyPath(const wchar_t* subKey) {
  return JoinPath(JoinPath(kIsolationHive, kIsolationSilo), subKey);
}

std::wstring InstalledValue(const wchar_t* name) {
  CRegistryKey key;
  std::wstring value;
  const bool found =
      key.Open(HKEY_LOCAL_MACHINE, SiloKeyPath(kBaseLibraryKey).c_str()) == ERROR_SUCCESS &&
      key.QueryString(name, value) == ERROR_SUCCESS;
  return found ? value : L"";
}

}  // namespace vo::standin
