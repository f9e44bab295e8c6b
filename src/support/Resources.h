// Resources of one module, and the list of modules in which a resource is looked for by name.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/Handles.h"

namespace vo {

// Both are views into the module, good while it is loaded. A string has no terminator.
[[nodiscard]] std::optional<std::string_view> FindResourceBytes(HMODULE module, const wchar_t* name,
                                                                const wchar_t* type) noexcept;
[[nodiscard]] std::wstring_view FindString(HMODULE module, UINT id) noexcept;

// A module may stand in the list several times, once for each document that needs it. Removing it
// takes out its latest entry only.
bool AtlAddResourceInstance(HMODULE module) noexcept;
bool AtlRemoveResourceInstance(HMODULE module) noexcept;

// The module that is asked after all those in the list.
void SetResourceInstance(HMODULE module) noexcept;
[[nodiscard]] HMODULE GetResourceInstance() noexcept;

struct FoundResource {
  HMODULE module;
  HRSRC resource;
};

// The first module that has it wins. Language 0 is any language.
[[nodiscard]] std::optional<FoundResource> FindInResourceInstances(const wchar_t* name,
                                                                   const wchar_t* type,
                                                                   LANGID language = 0) noexcept;

// Empty when no module has the string.
[[nodiscard]] std::wstring LoadInstanceString(UINT id);

// Keeps a module in the list for as long as it lives. False for a null module, or a failure to add.
class CScopedResourceInstance {
 public:
  CScopedResourceInstance() noexcept = default;
  explicit CScopedResourceInstance(HMODULE module) noexcept
      : m_module{AtlAddResourceInstance(module) ? module : nullptr} {}

  [[nodiscard]] HMODULE Get() const noexcept { return m_module.Get(); }
  explicit operator bool() const noexcept { return static_cast<bool>(m_module); }

 private:
  Unique<HMODULE, AtlRemoveResourceInstance> m_module;
};

}  // namespace vo
