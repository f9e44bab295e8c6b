// What the base library knows of the installation and of the system.
//
// A function that gives a text takes the buffer's size in characters. When the buffer is too small
// it answers false and the size that it needs; on any other failure false and 0.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qk {

// Several installations can stand side by side; these three say which one this process belongs to.
extern "C" void SetIsolationSilo(const wchar_t* silo) noexcept;
extern "C" void SetIsolationRegistryHive(const wchar_t* hive) noexcept;
extern "C" void SetIsolationRegistryView(REGSAM view) noexcept;

// Knows %QKDATA%, %QKSETDB%, %APPDATA%, %INSTALLDIR%, %INSTALLDIR64%, %MUIDIR%, %BRANDINGDIR%,
// %INSTALLCACHEDIR% and %SERVICEFILENAME%, and fails on any other.
extern "C" bool QkExpandPathVariables(const wchar_t* text, wchar_t* buffer,
                                      uint32_t* size) noexcept;
extern "C" bool QkGetSharedComponentsDirectory(wchar_t* buffer, uint32_t* size) noexcept;

// Finds the file of the user-interface language among the language folders of `directory`.
extern "C" bool QkFindLocalizedFile(const wchar_t* directory, const wchar_t* fileName,
                                    wchar_t* buffer, uint32_t* size, LANGID* language) noexcept;

extern "C" bool IsWindows64Bit() noexcept;
// A level of the base library's own, below Vista.
extern "C" bool IsOsAtLeastLevelA() noexcept;
extern "C" bool IsOsAtLeastVista() noexcept;
extern "C" bool IsOsAtLeastWin81() noexcept;

}  // namespace qk
