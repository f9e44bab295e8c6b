/*
 * Ties the shared services, the windows and the attached module together and keeps their lifetimes
 * in order. A window is registered before the module's instance starts for it, and on closing the
 * instance is stopped before what is left under the window's id is counted. m_threads groups the
 * open windows by browser thread and decides whose event manager a thread's id leads to.
 */
#include "platform/host/Host.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/host/services/SmallServices.h"
#include "platform/host/web/SampleSites.h"

namespace vo::standin {
namespace {

uint32_t UsualVersionOf(BrowserType browser) {
  switch (browser) {
    case kBrowserTypeFirefox: return 43;
    case kBrowserTypeChrome: return 47;
    default: return 11;
  }
}

}  // namespace

CHost::CHost(BrowserType browser) {
  m_context->profile = {.type = browser, .majorVersion = UsualVersionOf(browser)};
  m_context->homePage = kStartPage;

  m_registry->Add<IStateManager>(m_context->states.Get());
  m_registry->Add<IPublisher>(m_context->publisher.Get());
  m_registry->Add<IHostEnvironment>(MakeObject<CHostEnvironment>(m_context).Get());
  m_registry->Add<IPageInfoSrvc>(MakeObject<CPageInfo>(m_registry).Get());
  m_registry->Add<ISiteReport>(MakeObject<CSiteReport>().Get());
  if (browser == kBrowserTypeChrome)
    m_registry->Add<IBGXBrowserExtension>(MakeObject<CBrowserExtension>().Get());
}

CHost::~CHost() { Shutdown(); }

HRESULT CHost::Attach(ComPtr<IFeatureModule> module) {
  m_module = std::move(module);
  return m_module ? m_module->Initialize(m_registry.Get()) : E_INVALIDARG;
}

CHostWindow& CHost::AddWindow(WindowId id) {
  // The registry knows a window's id and a thread's id alike. A thread's id is a multiple of four,
  // so no window takes one; a thread that breaks that rule is refused rather than mixed up.
  const auto namesThread = [&](WindowId each) { return each % 4 == 0 || m_threads.contains(each); };
  if (id == kNoWindowId) {
    // With 3 as the last id, the loop passes over 4 and settles on 5.
    do {
      id = ++m_lastWindowId;
    } while (namesThread(id));
  } else if (namesThread(id)) {
    throw std::invalid_argument{fmt::format("window {} would share its id with a thread", id)};
  } else {
    // Nor does a later window take this one's.
    m_lastWindowId = std::max(m_lastWindowId, id);
  }
  const DWORD thread = GetCurrentThreadId();
  if (m_windows.contains(thread)) {
    throw std::invalid_argument{fmt::format("thread {} has the id of a window", thread)};
  }
  // An id that is already open gives the existing window, which must not be listed for its thread
  // twice.
  const auto [entry, isNew] = m_windows.try_emplace(id, m_context, *m_registry, id);
  if (isNew) {
    m_threads[entry->second.Thread()].push_back(id);
    OfferThreadsManager(entry->second.Thread());
  }
  return entry->second;
}

CHostWindow& CHost::OpenWindow() {
  CHostWindow& window = AddWindow();
  const HRESULT result = m_module ? m_module->StartInstance(window.Id()) : S_OK;
  // Success codes other than S_OK, such as S_FALSE, count as a refusal too. The window is taken
  // down before the throw, so it does not stay half open.
  if (result != S_OK) {
    CloseWindow(window.Id());
    throw std::runtime_error{
        fmt::format("the library refused the window: 0x{:08X}", static_cast<uint32_t>(result))};
  }
  States().RunPending();
  return window;
}

void CHost::CloseWindow(WindowId id) {
  // The window leaves the map at once, so a repeated close finds nothing, yet the node keeps it
  // alive to the end of this function.
  const auto entry = m_windows.extract(id);
  if (!entry) return;
  const CHostWindow& window = entry.mapped();
  window.Tab().Close();
  window.Toolbar().ReleaseDocuments(true);
  if (m_module) m_module->StopInstance(id);

  // The id must leave the list first: OfferThreadsManager looks up the last one in m_windows,
  // where this window no longer is.
  std::erase(m_threads[window.Thread()], id);
  OfferThreadsManager(window.Thread());
  window.SiteInformation().Close();
  NoteLeftovers(window.Toolbar().DropControls(), "toolbar controls");
  NoteLeftovers(m_context->publisher->DropWindow(id), "event subscriptions");
  NoteLeftovers(States().DropWindow(id), "state subscriptions");
  NoteLeftovers(m_registry->Drop(id), "window services");
}

void CHost::Shutdown() {
  while (!m_windows.empty()) CloseWindow(m_windows.begin()->first);
  // Moving the pointer out empties m_module, so a second Shutdown, as from the destructor, does
  // not uninitialize again.
  if (const ComPtr<IFeatureModule> module = std::move(m_module)) module->Uninitialize();
  States().DropAll();
  NoteLeftovers(m_registry->Drop(kNoWindowId), "services");
}

void CHost::OfferThreadsManager(DWORD thread) {
  // With windows 1, 2 and 3 on a thread, closing 3 hands the thread's id to 2. An emptied list
  // stays in m_threads, so AddWindow goes on refusing that id for a window.
  const std::vector<WindowId>& windows = m_threads[thread];
  if (windows.empty()) {
    m_registry->Remove<IEventManagerThread>(thread);
  } else {
    m_registry->Add<IEventManagerThread>(&m_windows.at(windows.back()).SiteInformation(), thread);
  }
}

void CHost::NoteLeftovers(size_t count, const char* what) {
  if (count != 0) m_leftovers.push_back(fmt::format("{} {}", count, what));
}

}  // namespace vo::standin
