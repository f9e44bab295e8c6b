// What the base library knows of the installed product. Texts follow the rule of Environment.h.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qk {

// The product's key below HKEY_LOCAL_MACHINE, and the view to open it in.
extern "C" bool QkGetProductRegistryPath(wchar_t* buffer, uint32_t* size) noexcept;
extern "C" REGSAM GetProductRegistryView() noexcept;

// Tells this installation's settings service from those of others.
extern "C" bool QkGetSettingsServiceInstanceId(wchar_t* buffer, uint32_t* size) noexcept;

}  // namespace qk
