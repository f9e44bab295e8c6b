/*
 * Runs a navigation as a chain of queued steps, from kAnnounce to kSettle, and raises the browser
 * events that belong to each. Begin stores the navigation and queues the first step;
 * OnStateChanged performs a step and queues the next unless the navigation was cancelled. A
 * generation number ties queued steps to their navigation, so Begin and Stop end a load by
 * counting it up. The page and the history change in Commit, which a navigation cancelled in
 * kAnnounce or kRequest does not reach.
 */
#include "platform/host/window/Tab.h"

namespace vo::standin {
namespace {

constexpr size_t kHistoryLength = 50;

}  // namespace

// The page is made from m_context and m_chromeWindowId, so both must stay declared before m_page.
CTab::CTab(std::shared_ptr<HostContext> context, WindowId windowId,
           ComPtr<CSiteInformation> siteInformation)
    : m_context{std::move(context)},
      m_windowId{windowId},
      m_chromeWindowId{++m_context->lastChromeWindowId},
      m_siteInformation{std::move(siteInformation)},
      m_page{MakeObject<CPage>(m_context, L"about:blank", m_chromeWindowId)} {}

void CTab::Begin(Navigation navigation) {
  m_navigation = std::make_shared<Navigation>(std::move(navigation));
  m_context->states->Enqueue(this, static_cast<StateId>(Step::kAnnounce), ++m_generation);
}

void CTab::GoTo(std::wstring_view url) {
  const std::scoped_lock lock{m_context->homePageLock};
  Begin({.url = url == kHomeLink ? m_context->homePage : std::wstring{url}});
}

void CTab::GoBack() {
  // The last entry is the current page, so going back takes two. From A, B this loads A, and
  // Remember then drops B and finds A already last.
  if (m_history.size() < 2) return GoTo(kHomeLink);
  Begin({.url = m_history.end()[-2], .back = true});
}

void CTab::Reload() { Begin({.url = m_page->Url(), .replace = true, .reload = true}); }

void CTab::Press(const NodePtr& element) {
  // The temporary ComPtr keeps the page alive during the call, even if a sink causes m_page to be
  // replaced.
  ComPtr { m_page } -> RaisePressed(element);
  const std::wstring* name = FindAttribute(*element, L"message");
  const std::wstring* text = FindAttribute(*element, L"message-text");
  if (name && text && m_onMessage) m_onMessage(*name, *text);
  if (const std::optional<Link> link = LinkOf(element)) Follow(*link);
}

void CTab::Follow(const Link& link) {
  if (link.newWindow) {
    probe::Record("host.NewWindow", link.url);
    if (m_context->openWindow) m_context->openWindow(link.url);
  } else if (link.url == kBackLink) {
    GoBack();
  } else {
    GoTo(link.url);
  }
}

// A cancelled frame gets no further events. The tab's own page, history and verdict stay as they
// are.
EventOutcome CTab::LoadFrame(const std::wstring& url) {
  const EventOutcome outcome = Raise<INavigateCancelableEvent>({.url = url.c_str(), .flag = true});
  if (outcome.cancelled) return outcome;
  Raise<INavigateCompleteEvent>({.url = url.c_str(), .flag = false});
  Raise<IPageUrlUpdateEvent>(
      {.url = url.c_str(), .flag = false, .otherUrl = m_page->Url().c_str(), .page = m_page});
  Raise<IDocumentCompleteEvent>({.url = url.c_str(), .flag = false, .page = m_page});
  return outcome;
}

void CTab::ChangeVerdict(Verdict verdict) {
  // The verdict comes first, so that a handler of the event already reads the new one.
  m_siteInformation->SetVerdict(std::move(verdict));
  Raise<IRatingChangedEvent>();
}

void CTab::Close() noexcept {
  Stop();
  m_page->Leave();
}

HRESULT CTab::OnStateChanged(StateId step, StateData generation) noexcept {
  if (generation != m_generation) return S_FALSE;
  return Attempt([&] {
    // A handler may call Begin and replace m_navigation; this copy keeps the running step's
    // navigation alive.
    const std::shared_ptr<Navigation> navigation = m_navigation;
    const bool goesOn = Perform(Step{step}, *navigation);
    if (goesOn && Step{step + 1} != Step::kDone)
      m_context->states->Enqueue(this, step + 1, generation);
  });
}

bool CTab::Perform(Step step, Navigation& navigation) {
  const wchar_t* url = navigation.url.c_str();
  switch (step) {
    case Step::kAnnounce: return Announce(navigation);
    case Step::kRequest:
      // Chrome's extension cannot hold a request back, and so never asks.
      return m_context->profile.type == kBrowserTypeChrome ||
             !Raise<INavigateCancelableEvent>({.url = url, .flag = false}).cancelled;
    case Step::kCommit: Commit(navigation); break;
    case Step::kComplete: Raise<IDocumentCompleteEvent>({.url = url, .page = m_page}); break;
    case Step::kLoad: Raise<IPageLoadedEvent>({.url = url, .page = m_page}); break;
    case Step::kSettle:
      if (m_siteInformation->Settle()) Raise<IRatingChangedEvent>();
      break;
    case Step::kDone: break;
  }
  return true;
}

bool CTab::Announce(const Navigation& navigation) {
  const RatedPage before = m_siteInformation->Current();
  // Rated before the events, so that their handlers see the verdict on the new address. If one
  // cancels, the earlier page is put back.
  if (!navigation.ownPage) m_siteInformation->Rate(navigation.url);

  const wchar_t* url = navigation.url.c_str();
  Raise<INewNavigationEvent>({.url = url, .flag = navigation.reload});
  if (!Raise<IBeforeNavigateEvent>({.url = url}).cancelled) return true;
  m_siteInformation->Restore(before);
  return false;
}

void CTab::Commit(Navigation& navigation) {
  // The old page leaves while m_page still refers to it. The listener below runs when page and
  // history are new, but before the events.
  m_page->Leave();
  m_page =
      MakeObject<CPage>(m_context, navigation.url, m_chromeWindowId, std::move(navigation.ownPage));
  Remember(navigation);
  if (m_onPageChanged) m_onPageChanged();

  const wchar_t* url = navigation.url.c_str();
  Raise<IPageUrlUpdateEvent>({.url = url, .otherUrl = url, .page = m_page});
  Raise<INavigateCompleteEvent>({.url = url});
}

// A reload of B in A, B drops B and adds it again. An address equal to the last entry is not added
// twice, and a 51st entry pushes out the oldest.
void CTab::Remember(const Navigation& navigation) {
  if ((navigation.replace || navigation.back) && !m_history.empty()) m_history.pop_back();
  if (m_history.empty() || m_history.back() != navigation.url) m_history.push_back(navigation.url);
  if (m_history.size() > kHistoryLength) m_history.erase(m_history.begin());
}

}  // namespace vo::standin
