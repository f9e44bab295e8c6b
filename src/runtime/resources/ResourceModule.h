// The resource modules that all components of the product share. stdres.dat, in the install folder,
// tells which file a name stands for. They are loaded as data, never run.
#pragma once

#include <optional>
#include <string>

#include "support/Handles.h"

namespace vo {

inline constexpr wchar_t kStandardStringsModule[] = L"standard.loc";
inline constexpr wchar_t kBrandingModule[] = L"branding.loc";

// Both are empty when the module could not be loaded.
struct COrvResourceModule {
  std::wstring path;
  UniqueModule module;
};

[[nodiscard]] std::optional<std::wstring> GetInstallFolderPath();

// A ".loc" module comes in the user-interface language.
[[nodiscard]] COrvResourceModule LoadResourceModule(const wchar_t* name) noexcept;

// The images that belong to "standard.dll", in the language that LANGVER.MAP names.
[[nodiscard]] COrvResourceModule LoadImagesResourceModule() noexcept;

}  // namespace vo
