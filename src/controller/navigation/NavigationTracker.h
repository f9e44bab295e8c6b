#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/base/Locks.h"

namespace vo {

// The event last seen. A browser may begin anew in any of them, so their order is never tested.
enum class NavigationState : uint32_t {
  kNavigationNew = 0,
  kNavigationBefore = 1,
  kNavigationCancelable = 2,
  kNavigationComplete = 3,
  kNavigationUrlUpdate = 5,
  kNavigationDocumentComplete = 6,
};
using enum NavigationState;

// Where the window is, and whether the user chose to go there in spite of a warning.
//
// Only the state is guarded: everything else belongs to the thread that delivers the window's
// events and states.
class CNavigationTracker {
 public:
  CNavigationTracker();

  [[nodiscard]] const qk::CCriticalSection& Lock() const noexcept { return m_lock; }

  // At once for every state: no completion is ever held back, as nothing announces one to come.
  void SetNavigationState(NavigationState state) noexcept;
  [[nodiscard]] NavigationState GetNavigationState() const noexcept;
  [[nodiscard]] bool IsPageLoading() const noexcept;

  // `followsChoice` says that the address is one on the way to the page that the user has just
  // chosen to view. That choice also holds for a reload, and for no other navigation.
  void BeginNavigation(std::wstring_view url, bool followsChoice) noexcept;

  // The number of the current navigation; 0 before the first.
  [[nodiscard]] uint32_t Index() const noexcept { return m_index; }

  [[nodiscard]] const std::wstring& CurrentUrl() const noexcept { return m_currentUrl; }
  void SetCurrentUrl(std::wstring_view url);

  // For a navigation that will not take place: back to the address before the last change.
  void RestorePreviousUrl() { m_currentUrl = m_previousUrl; }

  void OnNavigateComplete() noexcept;
  [[nodiscard]] bool WasLoadedAtNavigateComplete() const noexcept { return m_loadedEarly; }

  void CountDocument() noexcept { ++m_documentCompleteCount; }
  [[nodiscard]] uint32_t DocumentCompleteCount() const noexcept { return m_documentCompleteCount; }

  // The rest of a halted navigation's events are ignored.
  void Halt() noexcept { m_halted = true; }
  [[nodiscard]] bool IsHalted() const noexcept { return m_halted; }

  void SetViewedAnywayPending(bool pending) noexcept { m_viewedAnywayPending = pending; }
  [[nodiscard]] bool IsViewedAnywayPending() const noexcept { return m_viewedAnywayPending; }

  // Hands the choice from the navigation on to its page, and answers it.
  bool CompleteViewedAnyway() noexcept;

  // Of the navigation while the page is loading, afterwards of the page.
  [[nodiscard]] bool IsViewedAnyway() const noexcept;

 private:
  qk::CCriticalSection m_lock;
  NavigationState m_state = kNavigationNew;

  std::wstring m_currentUrl;
  std::wstring m_previousUrl;
  uint32_t m_index = 0;
  uint32_t m_documentCompleteCount = 0;
  bool m_loadedEarly = false;
  bool m_halted = false;
  bool m_viewedAnywayPending = false;
  bool m_viewedAnywayCompleted = false;
};

}  // namespace vo
