#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/Handles.h"

namespace vo {

// An open key of the Windows registry. Operations answer Win32 error codes, and a read that fails
// leaves its out value alone.
class CRegistryKey {
 public:
  [[nodiscard]] LSTATUS Open(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ) noexcept;
  [[nodiscard]] LSTATUS Create(HKEY parent, const wchar_t* path,
                               REGSAM access = KEY_READ | KEY_WRITE) noexcept;

  [[nodiscard]] HKEY Get() const noexcept { return m_key.Get(); }
  explicit operator bool() const noexcept { return static_cast<bool>(m_key); }

  // `types` are RRF_RT_* flags. Variables in an expandable text stay as they are.
  [[nodiscard]] LSTATUS QueryString(const wchar_t* name, std::wstring& value,
                                    DWORD types = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ) const;
  [[nodiscard]] LSTATUS QueryDword(const wchar_t* name, DWORD& value) const noexcept;
  [[nodiscard]] LSTATUS QueryBinary(const wchar_t* name, std::vector<BYTE>& value) const;
  [[nodiscard]] std::vector<std::wstring> SubKeyNames() const;

  [[nodiscard]] LSTATUS SetString(const wchar_t* name, const std::wstring& value) const noexcept;
  [[nodiscard]] LSTATUS SetDword(const wchar_t* name, DWORD value) const noexcept;

 private:
  UniqueKey m_key;
};

}  // namespace vo
