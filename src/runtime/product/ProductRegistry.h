// What the installer left in the registry. Nothing is cached.
#pragma once

#include <optional>
#include <string>

namespace qk {

[[nodiscard]] std::optional<std::wstring> GetProductRegistryPath();

}  // namespace qk

namespace vo {

// Which failures to read a value are worth an error in the trace.
enum class TraceFailures { kAll, kOfTheKeyOnly };

// A text of a key below HKEY_LOCAL_MACHINE, in the product's view of the registry.
[[nodiscard]] std::optional<std::wstring> ReadMachineValue(
    const std::wstring& path, const wchar_t* name, TraceFailures traced = TraceFailures::kAll);

// A text of the product's own key.
[[nodiscard]] std::optional<std::wstring> ReadProductValue(
    const wchar_t* name, TraceFailures traced = TraceFailures::kAll);

[[nodiscard]] std::optional<std::wstring> QueryMachineId();

}  // namespace vo
