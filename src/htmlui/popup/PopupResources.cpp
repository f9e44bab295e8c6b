#include "htmlui/popup/PopupResources.h"

#include <utility>

#include "runtime/Failure.h"

namespace vo {

void CPopupResources::SetModules(HMODULE content, std::span<const HMODULE> extras) {
  m_extras.assign(extras.begin(), extras.end());
  std::erase(m_extras, nullptr);
  m_content = content;
}

void CPopupResources::Register() {
  Unregister();
  m_replacedInstance = GetResourceInstance();
  SetResourceInstance(m_content);
  m_isRegistered = true;
  for (HMODULE module : m_extras) {
    if (!m_registeredExtras.emplace_back(module)) TraceError(L"A resource module was left out");
  }
}

void CPopupResources::Unregister() noexcept {
  m_registeredExtras.clear();
  if (std::exchange(m_isRegistered, false)) SetResourceInstance(m_replacedInstance);
}

}  // namespace vo
