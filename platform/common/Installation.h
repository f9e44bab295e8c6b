// What the installer and the base library agree on.
#pragma once

#include <string>

namespace vo::standin {

// Below HKEY_LOCAL_MACHINE; the hive and the silo are those of platform/setup/isolate.ini.
inline constexpr wchar_t kIsolationHive[] = L"Software\\Orvanta\\Isolation";
inline constexpr wchar_t kIsolationSilo[] = L"{B10000F0-7F3C-4E21-9B6D-0000000000F0}";

// Below the silo. It holds the shared-components directory, and one value for each path variable.
inline constexpr wchar_t kBaseLibraryKey[] = L"Quenkit";
inline constexpr wchar_t kSharedComponentsValue[] = L"QKRootX64";
inline constexpr wchar_t kSettingsFileValue[] = L"QKSETDB";

// Below the silo too: what the product says of itself.
inline constexpr wchar_t kProductKey[] = L"Product";

[[nodiscard]] std::wstring SiloKeyPath(const wchar_t* subKey);

// A value of the base library's key, for those who go without that library. Empty when missing.
[[nodiscard]] std::wstring InstalledValue(const wchar_t* name);

}  // namespace vo::standin
