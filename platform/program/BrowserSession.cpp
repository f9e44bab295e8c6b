/*
 * Installs the product, loads the library, and pairs each host window with a frame and an instance
 * of the library's feature module. Teardown runs the other way: frames go before the host windows
 * they were built on, and the library's objects are counted last.
 */
#include "platform/program/BrowserSession.h"

#include <cstdio>
#include <stdexcept>

#include "platform/host/web/SampleSites.h"
#include "platform/setup/InternetExplorer.h"
#include "platform/setup/UserSettings.h"

namespace vo::standin {
namespace {

// Initializes m_library, the first member, so the installation and the user settings are in place
// before the other members are constructed.
CComponentLibrary InstallAndLoad(const Layout& layout) {
  Install(layout);
  LoadBaseLibrary(layout);
  SetUpInternetExplorer();
  SeedUserSettings();
  CComponentLibrary library{layout.LibraryPath()};
  if (!library) throw std::runtime_error{"voUICtlr.dll does not load"};
  return library;
}

}  // namespace

CBrowserSession::CBrowserSession(const Layout& layout, BrowserType browser)
    : m_library{InstallAndLoad(layout)},
      m_chrome{Library(), JoinPath(layout.dataFolder, L"User")},
      m_host{browser} {
  LoadSampleSites(JoinPath(layout.programFolder, kSitesFolder), m_host.Web());
  if (FAILED(m_host.Attach(m_library.Create<IFeatureModule>(CLSID_UIControllerFeatureModule)))) {
    throw std::runtime_error{"the library's feature module does not start"};
  }
  // The callback holds this, so the session must stay at one address for as long as the host can
  // call it.
  m_host.Context().openWindow = [this](const std::wstring& url) { OpenWindow(url); };
}

CBrowserFrame& CBrowserSession::OpenWindow(std::wstring_view url) {
  CHostWindow& window = m_host.AddWindow();
  // The frames live in a list, so this reference stays valid when other frames are added or
  // erased.
  CBrowserFrame& frame = m_frames.emplace_back(m_host, window);
  // As in a real browser, a window that the library refuses still opens, without a toolbar.
  if (m_host.Module()->StartInstance(window.Id()) != S_OK) {
    fprintf(stderr, "warning: the library refused window %u\n", window.Id());
  }
  window.Tab().GoTo(url);
  return frame;
}

void CBrowserSession::EndClosedWindows() {
  for (auto frame = m_frames.begin(); frame != m_frames.end();) {
    if (frame->WasClosed()) {
      // Read before the erase, which destroys the frame that knows the id.
      const WindowId id = frame->Window().Id();
      frame = m_frames.erase(frame);
      m_host.CloseWindow(id);
    } else {
      ++frame;
    }
  }
}

int CBrowserSession::Finish() {
  m_frames.clear();
  m_host.Shutdown();
  for (const std::string& leftover : m_host.Leftovers())
    printf("still registered: %s\n", leftover.c_str());
  // Counted after the shutdown, so that references the host gives up there are not reported. One
  // live object or one leftover registration is enough for a failing exit code.
  const uint32_t liveObjects = m_library.GetObjectCount();
  printf("live objects: %u\n", liveObjects);
  return liveObjects == 0 && m_host.Leftovers().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace vo::standin
