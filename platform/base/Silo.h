// The installation that the process was told it belongs to.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vo::standin {

struct Silo {
  std::wstring key;  // below HKEY_LOCAL_MACHINE
  REGSAM view;
};

[[nodiscard]] Silo CurrentSilo();

// A text value of the base library's own key in the silo.
[[nodiscard]] std::optional<std::wstring> ReadInstallationValue(const wchar_t* name);

// Hands a text to the caller by the base library's rule for buffers.
bool GiveText(const std::optional<std::wstring>& text, wchar_t* buffer, uint32_t* size);

}  // namespace vo::standin
