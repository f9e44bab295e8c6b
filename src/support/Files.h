#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

// With exactly one backslash between the two.
[[nodiscard]] std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// What stands before and after the last separator. A bare name has no folder.
[[nodiscard]] std::wstring_view FolderOf(std::wstring_view path) noexcept;
[[nodiscard]] std::wstring_view FileNameOf(std::wstring_view path) noexcept;

[[nodiscard]] bool PathExists(const std::wstring& path) noexcept;

// Reads the whole file; `sharing` is what others may do with it meanwhile. A short read is a
// failure, and so is a file of which another handle has locked a part.
[[nodiscard]] HRESULT ReadFileBytes(const std::wstring& path, std::string& bytes,
                                    DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE |
                                                    FILE_SHARE_DELETE);

// Creates or overwrites the file.
[[nodiscard]] HRESULT WriteFileBytes(const std::wstring& path, std::string_view bytes) noexcept;

// The library or program that this code was linked into.
[[nodiscard]] HMODULE ThisModule() noexcept;

// Of the program, for a null module. Empty on failure, with the last error set.
[[nodiscard]] std::wstring ModulePath(HMODULE module);

}  // namespace vo
