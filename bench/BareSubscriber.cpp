#include "bench/BareSubscriber.h"

#include <array>

#include "bench/Report.h"
#include "runtime/settings/SettingsKeys.h"
#include "sdk/host/Services.h"
#include "sdk/settings/Key.h"
#include "support/Format.h"

namespace vo::bench {
namespace {

using standin::CStandIn;

// Shared by the element that AttachBareSubscriber creates and the lookup in WriteRating, which
// must agree on it.
constexpr wchar_t kStatusButton[] = L"voTB_StatusBar";

class CSubscription final : public CStandIn<ISubscription> {
 public:
  CSubscription(WindowId windowId, const GUID& eventId, IOrvBase* owner,
                EventCallback callback) noexcept
      : m_windowId{windowId}, m_eventId{eventId}, m_owner{owner}, m_callback{callback} {}

  HRESULT GetCookie(uint32_t* cookie) noexcept override { return Give(m_windowId, cookie); }
  HRESULT GetEventId(GUID* eventId) noexcept override { return Give(m_eventId, eventId); }
  HRESULT GetPriority(uint32_t* priority) noexcept override { return Give(0U, priority); }
  // The owner comes back to the callback as its first argument, which is how the static PostStates
  // finds its subscriber.
  HRESULT GetCallback(IOrvBase** owner, EventCallback* callback) noexcept override {
    m_owner.CopyTo(owner);
    return Give(m_callback, callback);
  }
  // Matching is by identity. GetAt makes a new object on each call, so two subscriptions to the
  // same event do not match each other.
  bool Matches(ISubscriptionBase* other) noexcept override { return other == this; }
  bool MatchesSubscription(ISubscription* other) noexcept override { return other == this; }

 private:
  template <class Value>
  static HRESULT Give(const Value& value, Value* out) noexcept {
    *out = value;
    return S_OK;
  }

  const WindowId m_windowId;
  const GUID m_eventId;
  // Holds a reference, so the subscriber cannot go away while one of its subscriptions is alive.
  const ComPtr<IOrvBase> m_owner;
  const EventCallback m_callback;
};

class CBareSubscriber final : public CStandIn<ISubscriber, IStateSubscriber> {
 public:
  CBareSubscriber(standin::CHost& host, standin::CHostWindow& window, BareWork work)
      : m_windowId{window.Id()},
        m_work{work},
        m_states{&host.States()},
        m_environment{host.Services().Find<IHostEnvironment>()},
        m_siteInformation{&window.SiteInformation()},
        m_toolbar{&window.Toolbar()} {
    // Throws on failure, so a subscriber that was built has the cookie that PostStates needs.
    Require(SUCCEEDED(m_states->Subscribe(m_windowId, &m_cookie)), "the floor gets no states");
  }

  HRESULT GetCount(uint32_t* count) noexcept override {
    *count = kEvents.size();
    return S_OK;
  }

  // Expects an index below the count that GetCount gives.
  HRESULT GetAt(uint32_t index, ISubscription** subscription) noexcept override {
    const bool endsPage = kEvents[index] == IDocumentCompleteEvent::kId;
    // With two interface bases, the cast settles which one leads to IOrvBase. PostStates casts
    // back by the same path, so the two must change together.
    MakeObject<CSubscription>(m_windowId, kEvents[index], static_cast<ISubscriber*>(this),
                              endsPage ? PostStates : Ignore)
        .CopyTo(subscription);
    return S_OK;
  }

  IModuleLock* GetModuleLock() noexcept override { return nullptr; }
  void SetModuleLock(IModuleLock*) noexcept override {}
  FrameworkResult AttachModuleLock(IModuleLock*) noexcept override { return kFrameworkOk; }

  // PostStates numbers the states from 0, so the two counts work as thresholds. With 8 posts, 3
  // readings and 2 writes, states 0 and 1 read and then write, state 2 only reads, and states 3 to
  // 7 do nothing. The reading comes first, so that a write shows what the same state has just
  // read.
  HRESULT OnStateChanged(StateId id, StateData) noexcept override {
    if (id < m_work.readings) m_rating = ReadRating();
    if (id < m_work.writes && m_rating) WriteRating();
    return S_OK;
  }

 private:
  // GetAt picks the callback by id and not by position, so the order here does not decide which
  // event does the work.
  static constexpr std::array kEvents{INewNavigationEvent::kId,      IBeforeNavigateEvent::kId,
                                      INavigateCancelableEvent::kId, INavigateCompleteEvent::kId,
                                      IPageUrlUpdateEvent::kId,      IDocumentCompleteEvent::kId};

  static HRESULT Ignore(IOrvBase*, IOrvBase*) noexcept { return S_OK; }

  static HRESULT PostStates(IOrvBase* owner, IOrvBase*) noexcept {
    auto* self = static_cast<CBareSubscriber*>(static_cast<ISubscriber*>(owner));
    for (StateId id = 0; id < self->m_work.posts; ++id) {
      self->m_states->PostState(self->m_cookie, self, id, 0, false);
    }
    return S_OK;
  }

  // A key that does not open, a missing value and a zero all count as off.
  bool IsOn(const wchar_t* path) const noexcept {
    ComPtr<IQkSettingsKey2> key;
    uint32_t value = 0;
    return SUCCEEDED(m_environment->OpenSettingsKey(path, key.Put())) &&
           SUCCEEDED(key->GetDword(kEnabledValue, &value)) && value != 0;
  }

  // Null unless the page is safe.
  const wchar_t* ReadRating() const noexcept {
    ComPtr<ISiteRating> rating;
    uint32_t level = 0;
    uint32_t flags = 0;
    // The chain stops at the first failure: the rating is requested only with both switches on,
    // and its level and flags only once there is a rating. The comparison with S_OK also turns
    // away other success codes, such as S_FALSE.
    const bool read = IsOn(kWebProtectionKey) && IsOn(kSafeBrowseKey) &&
                      m_siteInformation->GetSiteRating(rating.Put()) == S_OK &&
                      SUCCEEDED(rating->GetLevel(&level)) && SUCCEEDED(rating->GetFlagsA(&flags));
    if (!read || level != kLevelSafe) return nullptr;
    return flags & kCategoryShopping ? L"shop" : L"safe";
  }

  // Needs a rating that is not null, which OnStateChanged checks. A missing element skips the
  // write without an error here.
  void WriteRating() const noexcept {
    ComPtr<IToolbarElement> button;
    if (SUCCEEDED(m_toolbar->GetElement(kStatusButton, button.Put()))) {
      button->SetAttribute(L"voRating", m_rating);
    }
  }

  const WindowId m_windowId;
  const BareWork m_work;
  const ComPtr<IStateManager> m_states;
  const ComPtr<IHostEnvironment> m_environment;
  const ComPtr<IEventManagerThread> m_siteInformation;
  const ComPtr<IToolbarDocument> m_toolbar;
  StateCookie m_cookie = 0;
  // Points to a string literal, so nothing has to free it. It is kept between states, so a write
  // whose state does no reading uses the last one.
  const wchar_t* m_rating = nullptr;
};

}  // namespace

void AttachBareSubscriber(standin::CHost& host, standin::CHostWindow& window, BareWork work) {
  standin::CDocument& toolbar = window.Toolbar().Document();
  toolbar.SetHtml(toolbar.FindById(L"slot-12"), Format(LR"(<div id="{}"></div>)", kStatusButton));
  const auto subscriber = MakeObject<CBareSubscriber>(host, window, work);
  Require(SUCCEEDED(host.Context().publisher->Subscribe(subscriber.Get())),
          "the floor gets no events");
}

}  // namespace vo::bench
