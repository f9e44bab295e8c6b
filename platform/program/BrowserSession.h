#pragma once

#include <list>
#include <string_view>

#include "platform/common/ComponentLibrary.h"
#include "platform/host/Host.h"
#include "platform/host/desktop/BrowserFrame.h"
#include "platform/openservice/OpenServiceManager.h"
#include "platform/partner/SuggestionServer.h"
#include "platform/setup/ChromeUser.h"
#include "platform/setup/Installer.h"

namespace vo::standin {

// One run of the browser: the product installed, the library loaded through its two exports, and
// the windows that are open. What cannot be set up throws.
class CBrowserSession {
 public:
  CBrowserSession(const Layout& layout, BrowserType browser);

  [[nodiscard]] CHost& Host() noexcept { return m_host; }
  [[nodiscard]] HMODULE Library() const noexcept { return m_library.Module(); }
  // It has no preferences until they are written.
  [[nodiscard]] const CChromeUser& Chrome() const noexcept { return m_chrome; }

  // Oldest first.
  [[nodiscard]] std::list<CBrowserFrame>& Frames() noexcept { return m_frames; }

  // The page only begins to load when the host's queue next runs.
  CBrowserFrame& OpenWindow(std::wstring_view url);

  // Not to be called from inside the library, since it stops instances.
  void EndClosedWindows();

  // Ends all windows and the feature module, prints how many of the library's objects are still
  // alive, and answers the program's exit code.
  [[nodiscard]] int Finish();

 private:
  const CComponentLibrary m_library;
  const CChromeUser m_chrome;
  const COpenServiceRegistration m_openService;
  CSuggestionServer m_suggestions;
  CHost m_host;
  std::list<CBrowserFrame> m_frames;
};

}  // namespace vo::standin
