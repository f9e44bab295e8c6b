/*
 * Finds the isolate.ini that governs a module and reads from it the silo, the registry hive and
 * the registry view. ReadIsolation runs these steps in order, each relying on the path that the
 * first one found. ReadQuenkitRoot then joins hive and silo to a key under HKEY_LOCAL_MACHINE and
 * reads a folder from it, so it needs an Isolation that was read successfully.
 */
#include "runtime/base/Isolation.h"

#include <shlwapi.h>

#include <algorithm>

#include "runtime/base/IniFile.h"
#include "support/Files.h"
#include "support/Format.h"
#include "support/RegistryKey.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr std::wstring_view kSection = L"isolation";
constexpr std::wstring_view kDefaultRegHive = L"Software\\Orvanta\\Isolation";
// Each x stands for one hex digit, while braces and hyphens must match as they are. The 38
// characters are also the upper limit for a silo.
constexpr std::wstring_view kSiloForm = L"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
constexpr size_t kLongestRegHive = 98;

bool HasSiloForm(std::wstring_view text) {
  // Ranges of different length are never equal, so a short or empty text fails too.
  return std::ranges::equal(text, kSiloForm, [](wchar_t c, wchar_t form) {
    return form == L'x' ? HexDigitValue(c) >= 0 : c == form;
  });
}

}  // namespace

DWORD FindIsolationIni(const std::wstring& modulePath, std::wstring& iniPath) {
  // Goes up one folder at a time by cutting the path to its parent's length, and ends at an empty
  // path or at the bare name of a network server.
  for (std::wstring folder{FolderOf(modulePath)};
       !folder.empty() && !PathIsUNCServerW(folder.c_str());
       folder.resize(FolderOf(folder).size())) {
    std::wstring candidate = JoinPath(folder, L"isolate.ini");
    // Ends the search instead of trying the shorter paths further up, so a file there is not used
    // in place of a nearer one that could not be checked.
    if (candidate.size() >= MAX_PATH) return ERROR_INTERNAL_ERROR;
    if (PathExists(candidate)) {
      iniPath = std::move(candidate);
      return ERROR_SUCCESS;
    }
  }
  return ERROR_FILE_NOT_FOUND;
}

DWORD ReadIsolationSilo(const std::wstring& iniPath, std::wstring& silo) {
  silo.clear();
  if (iniPath.empty()) return ERROR_INVALID_PARAMETER;
  // There is no default for the silo: a missing one comes back empty, fails the form check and
  // ends in ERROR_INVALID_DATA. A missing hive, in contrast, falls back to kDefaultRegHive.
  std::wstring value = ReadIniString(kSection, L"silo", L"", iniPath);
  // Refused whole rather than cut to fit: a cut silo would name another installation.
  if (value.size() > kSiloForm.size()) return ERROR_INSUFFICIENT_BUFFER;
  if (!HasSiloForm(value)) return ERROR_INVALID_DATA;
  silo = std::move(value);
  return ERROR_SUCCESS;
}

DWORD ReadIsolationRegHive(const std::wstring& iniPath, std::wstring& regHive) {
  regHive.clear();
  std::wstring value = ReadIniString(kSection, L"reghive", kDefaultRegHive, iniPath);
  // Refused whole rather than cut to fit: a cut path would name another key.
  if (value.size() > kLongestRegHive) return ERROR_INSUFFICIENT_BUFFER;

  // A hive that this user may not read, or that is yet to be made, is still the right one.
  const LSTATUS status = CRegistryKey{}.Open(HKEY_LOCAL_MACHINE, value.c_str(),
                                             KEY_READ | ReadIsolationNative64(iniPath));
  // The key is opened only to test the path, in the same registry view that ReadIsolation later
  // stores.
  if (status != ERROR_SUCCESS && status != ERROR_ACCESS_DENIED && status != ERROR_FILE_NOT_FOUND) {
    return ERROR_INVALID_DATA;
  }
  regHive = std::move(value);
  return ERROR_SUCCESS;
}

// Answers a flag to be combined with the access rights. With no setting the 32-bit view is chosen,
// while 0 leaves the view to the default of the process.
REGSAM ReadIsolationNative64(const std::wstring& iniPath) {
  // The whole value must be "1": "10" begins with it but asks for nothing.
  return ReadIniString(kSection, L"Native64", L"0", iniPath) == L"1" ? 0 : KEY_WOW64_32KEY;
}

// Fields read before a failure stay filled: when the hive is refused, the silo is already set and
// regView is unchanged. Callers have to go by the error code, not by the fields.
DWORD ReadIsolation(const std::wstring& modulePath, Isolation& isolation) {
  std::wstring iniPath;
  if (const DWORD error = FindIsolationIni(modulePath, iniPath)) return error;
  if (const DWORD error = ReadIsolationSilo(iniPath, isolation.silo)) return error;
  if (const DWORD error = ReadIsolationRegHive(iniPath, isolation.regHive)) return error;
  isolation.regView = ReadIsolationNative64(iniPath);
  return ERROR_SUCCESS;
}

std::optional<std::wstring> ReadQuenkitRoot(const Isolation& isolation) {
  const std::wstring path = Format(L"{}\\{}\\Quenkit", isolation.regHive, isolation.silo);
  CRegistryKey key;
  std::wstring root;
  // The view has to be the one the hive was checked in, or the key may be looked for in the other
  // half of the registry. A missing key, a missing value and a value that is not a plain string
  // all answer nothing.
  if (key.Open(HKEY_LOCAL_MACHINE, path.c_str(), KEY_READ | isolation.regView) != ERROR_SUCCESS ||
      key.QueryString(L"QKRootX64", root, RRF_RT_REG_SZ) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return root;
}

}  // namespace vo
