#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostWindow.h"
#include "sdk/host/FeatureModule.h"

namespace vo::standin {

// Stands in for the product's component host, with one kind of browser around it. All its windows
// share the thread that uses it; what the library calls may come from any thread.
//
// Every operation that can fail asks the probe, under a name that begins with "host.".
class CHost {
 public:
  explicit CHost(BrowserType browser = kBrowserTypeIE);
  ~CHost();
  CHost(const CHost&) = delete;
  CHost& operator=(const CHost&) = delete;

  // It is the IUIHost.
  [[nodiscard]] CServiceRegistry& Services() const noexcept { return *m_registry; }
  [[nodiscard]] CStateManager& States() const noexcept { return *m_context->states; }
  [[nodiscard]] CWeb& Web() const noexcept { return m_context->web; }
  [[nodiscard]] BrowserProfile& Profile() const noexcept { return m_context->profile; }
  [[nodiscard]] HostContext& Context() const noexcept { return *m_context; }

  // Initializes the module, and from now on starts and stops it for the windows.
  HRESULT Attach(ComPtr<IFeatureModule> module);
  [[nodiscard]] IFeatureModule* Module() const noexcept { return m_module.Get(); }

  // Only offers the window's services; ids count from 1, and pass over the multiples of four,
  // which are those of threads. Throws when an id would name a thread's services as well.
  //
  // The event manager of a window's browser thread is also found under the thread's id. Where
  // windows share a thread, as all of a host's do here, it is that of the last one opened that is
  // still open.
  CHostWindow& AddWindow(WindowId id = kNoWindowId);

  // Also starts the window's instance and runs the queue dry. Throws when the start fails.
  CHostWindow& OpenWindow();

  // Stops the instance, if there is a module, and lets go of all that belongs to the window.
  void CloseWindow(WindowId id);

  // Closes every window and uninitializes the module.
  void Shutdown();

  // What the library had still registered when its window, or the host, was closed.
  [[nodiscard]] const std::vector<std::string>& Leftovers() const noexcept { return m_leftovers; }

 private:
  void NoteLeftovers(size_t count, const char* what);
  void OfferThreadsManager(DWORD thread);

  const std::shared_ptr<HostContext> m_context = std::make_shared<HostContext>();
  const ComPtr<CServiceRegistry> m_registry = MakeObject<CServiceRegistry>();
  ComPtr<IFeatureModule> m_module;
  std::map<WindowId, CHostWindow> m_windows;
  // The open windows of each browser thread that has had any, in the order they were opened.
  std::map<DWORD, std::vector<WindowId>> m_threads;
  WindowId m_lastWindowId = 0;
  std::vector<std::string> m_leftovers;
};

}  // namespace vo::standin
