#include "controller/navigation/NavigationTracker.h"

#include <utility>

#include "runtime/WebAddresses.h"
#include "support/Text.h"

namespace vo {

CNavigationTracker::CNavigationTracker() : m_currentUrl{kBlankPageUrl} {}

void CNavigationTracker::SetNavigationState(NavigationState state) noexcept {
  const qk::CScopedLock lock{m_lock};
  m_state = state;
}

NavigationState CNavigationTracker::GetNavigationState() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_state;
}

bool CNavigationTracker::IsPageLoading() const noexcept {
  return GetNavigationState() < kNavigationDocumentComplete;
}

void CNavigationTracker::BeginNavigation(std::wstring_view url, bool followsChoice) noexcept {
  const bool reloadsViewedPage =
      (m_viewedAnywayPending || m_viewedAnywayCompleted) && EqualsNoCase(url, m_currentUrl);
  m_viewedAnywayPending = reloadsViewedPage || (m_viewedAnywayPending && followsChoice);
  m_viewedAnywayCompleted = false;
  m_halted = false;
  ++m_index;
  SetNavigationState(kNavigationNew);
}

void CNavigationTracker::SetCurrentUrl(std::wstring_view url) {
  // The two take turns, so that a page costs no allocation.
  m_previousUrl = url;
  m_previousUrl.swap(m_currentUrl);
}

void CNavigationTracker::OnNavigateComplete() noexcept {
  // Read before the state moves on, or no page could ever have been loaded already.
  m_loadedEarly = !IsPageLoading();
  SetNavigationState(kNavigationComplete);
}

bool CNavigationTracker::CompleteViewedAnyway() noexcept {
  m_viewedAnywayCompleted = std::exchange(m_viewedAnywayPending, false);
  return m_viewedAnywayCompleted;
}

bool CNavigationTracker::IsViewedAnyway() const noexcept {
  return IsPageLoading() ? m_viewedAnywayPending : m_viewedAnywayCompleted;
}

}  // namespace vo
