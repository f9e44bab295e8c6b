#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "support/Resources.h"

namespace vo {

// The modules in which a pop-up's "res://" addresses are looked for. While they are registered the
// order is: whatever was registered before, the extra modules, the content module.
class CPopupResources {
 public:
  CPopupResources() noexcept = default;
  CPopupResources(const CPopupResources&) = delete;
  CPopupResources& operator=(const CPopupResources&) = delete;
  ~CPopupResources() { Unregister(); }

  void SetModules(HMODULE content, std::span<const HMODULE> extras);
  [[nodiscard]] bool HasContent() const noexcept { return m_content != nullptr; }

  void Register();
  void Unregister() noexcept;

 private:
  HMODULE m_content = nullptr;
  std::vector<HMODULE> m_extras;

  bool m_isRegistered = false;
  HMODULE m_replacedInstance = nullptr;
  std::vector<CScopedResourceInstance> m_registeredExtras;
};

}  // namespace vo
