#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host/services/ServiceRegistry.h"
#include "platform/host/window/Browser.h"
#include "platform/host/window/Toolbar.h"

namespace vo::standin {

// One browser window: the services that the library finds under its id, and what a user does in it.
// Nothing of it is on the screen unless it is given a CBrowserFrame. Its browser thread is the one
// that made it.
class CHostWindow {
 public:
  CHostWindow(const std::shared_ptr<HostContext>& context, CServiceRegistry& registry, WindowId id);

  [[nodiscard]] WindowId Id() const noexcept { return m_id; }
  [[nodiscard]] DWORD Thread() const noexcept { return m_thread; }
  [[nodiscard]] CSiteInformation& SiteInformation() const noexcept { return *m_siteInformation; }
  [[nodiscard]] CTab& Tab() const noexcept { return *m_tab; }
  [[nodiscard]] CBrowser& Browser() const noexcept { return *m_browser; }
  [[nodiscard]] CToolbar& Toolbar() const noexcept { return *m_toolbar; }

  [[nodiscard]] const std::wstring& Url() const noexcept { return m_tab->Page()->Url(); }
  [[nodiscard]] CDocument& Page() const { return m_tab->Page()->Document(); }

  // The user's actions. Each returns when the host's queue has run dry, with no time passed, and
  // throws when it names an element that is not there.
  void Visit(std::wstring_view url);
  void ClickInPage(std::wstring_view elementId);
  void ClickInToolbar(std::wstring_view elementId);
  // Adds to a field's text, key by key.
  void TypeInToolbar(std::wstring_view elementId, std::wstring_view text);
  void PressInToolbar(std::wstring_view elementId, uint32_t virtualKey);

 private:
  const WindowId m_id;
  const DWORD m_thread = GetCurrentThreadId();
  const ComPtr<CStateManager> m_states;
  const ComPtr<CSiteInformation> m_siteInformation;
  const ComPtr<CTab> m_tab;
  const ComPtr<CBrowser> m_browser;
  const ComPtr<CToolbar> m_toolbar;
};

}  // namespace vo::standin
