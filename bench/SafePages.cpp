/*
 * Drives a window through the events of safe pages, one page per call. Each event is followed at
 * once by the states that it caused to be posted, so that a page's deferred work falls within its
 * own call and before its next event.
 */
#include "bench/SafePages.h"

#include <memory>
#include <ranges>

namespace vo::bench {
namespace {

standin::RatedPage Rated(const std::wstring& url, std::string_view verdict) {
  return {std::make_shared<std::wstring>(url),
          std::make_shared<standin::Verdict>(standin::VerdictNamed(verdict))};
}

}  // namespace

CSafePages::CSafePages(standin::CHost& host, standin::CHostWindow& window)
    : m_states{host.States()},
      m_window{window},
      m_verdicts{Rated(m_url, "safe"), Rated(m_url, "safe-shop")} {}

void CSafePages::Rate() {
  NextAddress();
  // The count is raised before it is used, so the first page is the shop, and the two then
  // alternate.
  m_window.SiteInformation().Restore(m_verdicts[++m_count % m_verdicts.size()]);

  const wchar_t* url = m_url.c_str();
  const ComPtr<standin::CPage>& page = m_window.Tab().Page();
  Raise<INewNavigationEvent>({.url = url, .flag = false});
  Raise<IBeforeNavigateEvent>({.url = url});
  Raise<INavigateCancelableEvent>({.url = url, .flag = false});
  Raise<IPageUrlUpdateEvent>({.url = url, .otherUrl = url, .page = page});
  Raise<INavigateCompleteEvent>({.url = url});
  Raise<IDocumentCompleteEvent>({.url = url, .page = page});
}

void CSafePages::Load() {
  Rate();
  Raise<IPageLoadedEvent>({.url = m_url.c_str(), .page = m_window.Tab().Page()});
}

template <class Event>
void CSafePages::Raise(standin::EventData data) {
  m_window.Tab().Raise<Event>(std::move(data));
  m_states.RunPending();
}

void CSafePages::NextAddress() noexcept {
  // Counts up as an odometer does, from the last digit: 009 turns its 9 into 0 and carries, giving
  // 010. The length never changes.
  for (wchar_t& digit : m_url | std::views::reverse) {
    if (++digit <= L'9') return;
    digit = L'0';
  }
}

}  // namespace vo::bench
