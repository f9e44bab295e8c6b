#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/window/Events.h"
#include "platform/host/window/Links.h"
#include "platform/host/window/SiteInformation.h"

namespace vo::standin {

struct Navigation {
  std::wstring url;
  bool replace = false;
  bool reload = false;
  bool back = false;
  // One of the product's own pages, which keeps the verdict of the page that it stands for.
  std::unique_ptr<CDocument> ownPage;
};

// The pages of one window: it loads them, raises the events as the profile's browser would, and
// keeps the history. Each step of a load takes its turn in the host's queue, behind the states that
// the step before it has caused. To be used on the window's thread.
class CTab final : public CStandIn<IStateSubscriber> {
 public:
  CTab(std::shared_ptr<HostContext> context, WindowId windowId,
       ComPtr<CSiteInformation> siteInformation);

  // Each ends the load that is under way, and only queues its own.
  void Begin(Navigation navigation);
  void GoTo(std::wstring_view url);
  void GoBack();
  void Reload();
  void Stop() noexcept { ++m_generation; }

  // As the user presses an element of the page: its sinks hear of it, and its link is followed.
  void Press(const NodePtr& element);
  // Hears of a pressed element with the attributes "message" and "message-text". They stand for
  // what Chrome's extension would have found out in the page.
  using MessageListener = std::function<void(const std::wstring& name, const std::wstring& text)>;
  void SetMessageListener(MessageListener listener) { m_onMessage = std::move(listener); }
  void Follow(const Link& link);

  // Raises the events of a frame that loads in the page, at once.
  EventOutcome LoadFrame(const std::wstring& url);

  // The engines change their mind about the page; the event is raised at once.
  void ChangeVerdict(Verdict verdict);

  // Raises one event, whatever the tab is doing.
  template <class Event>
  EventOutcome Raise(EventData data = {}) {
    const auto event = MakeObject<CEvent<Event>>(m_windowId, std::move(data));
    m_context->publisher->Publish(m_windowId, Event::kId, event.Get());
    return event->Outcome();
  }

  // Chrome's own id of the window around the tab, which its pages report.
  [[nodiscard]] int32_t ChromeWindowId() const noexcept { return m_chromeWindowId; }

  // "about:blank" at first. It changes just before the page's own address update.
  [[nodiscard]] const ComPtr<CPage>& Page() const noexcept { return m_page; }
  void SetPageListener(std::function<void()> listener) { m_onPageChanged = std::move(listener); }

  void Close() noexcept;

  HRESULT OnStateChanged(StateId step, StateData generation) noexcept override;

 private:
  enum class Step : StateId { kAnnounce, kRequest, kCommit, kComplete, kLoad, kSettle, kDone };

  // False when the navigation was cancelled.
  bool Perform(Step step, Navigation& navigation);
  bool Announce(const Navigation& navigation);
  void Commit(Navigation& navigation);
  void Remember(const Navigation& navigation);

  const std::shared_ptr<HostContext> m_context;
  const WindowId m_windowId;
  const int32_t m_chromeWindowId;
  const ComPtr<CSiteInformation> m_siteInformation;
  ComPtr<CPage> m_page;
  std::vector<std::wstring> m_history;
  std::function<void()> m_onPageChanged;
  MessageListener m_onMessage;

  // Shared with the step that is running, since a handler may begin another navigation.
  std::shared_ptr<Navigation> m_navigation;
  // Steps that were queued under an earlier one are void.
  StateData m_generation = 0;
};

}  // namespace vo::standin
