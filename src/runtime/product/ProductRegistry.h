// What the installer left in the registry. Nothing is cached.
#pragma once

#include <optional>
#include <string>

namespace qk {

[[nodiscard]] std::optional<std::wstring> GetProductRegistryPath();

}  // namespace qk

namespace vo {

// A text of a key below HKEY_LOCAL_MACHINE, in the product's view of the registry.
[[nodiscard]] std::optional<std::wstring> ReadMachineValue(const std::wstring& path,
                                                           const wchar_t* name);

// A text of the product's own key.
[[nodiscard]] std::optional<std::wstring> ReadProductValue(const wchar_t* name);

[[nodiscard]] std::optional<std::wstring> QueryMachineId();

}  // namespace vo
