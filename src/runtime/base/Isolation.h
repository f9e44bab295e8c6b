// Which of the installations on this machine the library belongs to, as isolate.ini tells it.
// The functions answer Win32 error codes, and leave a value that they refuse empty.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vo {

struct Isolation {
  std::wstring silo;
  std::wstring regHive;
  REGSAM regView = 0;
};

// The nearest isolate.ini, from the folder of `modulePath` upwards.
[[nodiscard]] DWORD FindIsolationIni(const std::wstring& modulePath, std::wstring& iniPath);

[[nodiscard]] DWORD ReadIsolationSilo(const std::wstring& iniPath, std::wstring& silo);
[[nodiscard]] DWORD ReadIsolationRegHive(const std::wstring& iniPath, std::wstring& regHive);
[[nodiscard]] REGSAM ReadIsolationNative64(const std::wstring& iniPath);

// Reads the three values in turn, and stops at the first that is refused.
[[nodiscard]] DWORD ReadIsolation(const std::wstring& modulePath, Isolation& isolation);

// The folder of the installation's base library.
[[nodiscard]] std::optional<std::wstring> ReadQuenkitRoot(const Isolation& isolation);

}  // namespace vo
