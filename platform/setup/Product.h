#pragma once

#include "platform/setup/Installer.h"

namespace vo::standin {

inline constexpr wchar_t kInstalledVersion[] = L"22.5.0.10";
inline constexpr wchar_t kInstalledMachineId[] = L"{B10000F1-7F3C-4E21-9B6D-0000000000F1}";

// The key, below HKEY_LOCAL_MACHINE, that holds PRODUCTID and its like.
[[nodiscard]] std::wstring ProductKeyPath();

// The part of the installation that makes it "Talvor Shield Plus", with the default settings.
void InstallProduct(const Layout& layout);

}  // namespace vo::standin
