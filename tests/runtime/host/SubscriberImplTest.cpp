#include "runtime/host/SubscriberImpl.h"
#include "runtime/host/Subscription.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

// The handlers' interface comes second, so that a callback has to find its way back from it.
class CListener final : public CObject<IModuleLock, IStateSubscriber> {
 public:
  FrameworkResult UnlockModule(HMODULE) noexcept override { return kFrameworkOk; }
  FrameworkResult LockModule(HMODULE) noexcept override { return kFrameworkOk; }
  HRESULT OnStateChanged(StateId, StateData) noexcept override { return S_OK; }

  IOrvBase* AsOwner() { return static_cast<IStateSubscriber*>(this); }

  template <char name>
  HRESULT Handle(IOrvBase*) {
    calls += name;
    return S_OK;
  }

  std::string calls;
};

template <char name>
constexpr EventCallback kHandler =
    CallMember<CListener, IStateSubscriber, &CListener::Handle<name>>;

class SubscriberImplTest : public HostTest {
 protected:
  ComPtr<CListener> m_listener = MakeObject<CListener>();
  ComPtr<CSubscriberImpl> m_subscriber =
      MakeObject<CSubscriberImpl>(m_listener->AsOwner(), Window().Id());
};

TEST_F(SubscriberImplTest, HearsItsOwnWindowsEventsByPriorityUntilUnregistered) {
  m_subscriber->Add(EVTID_PageLoaded, kHandler<'a'>, 0);
  m_subscriber->Add(EVTID_PageLoaded, kHandler<'b'>, 10);
  m_subscriber->Add(EVTID_NewNavigation, kHandler<'n'>, 0);
  ASSERT_EQ(m_subscriber->Register(UIHost()), S_OK);

  Host().AddWindow().Visit(L"https://other.example/");
  Window().Visit(L"https://one.example/");
  EXPECT_EQ(m_subscriber->Unregister(UIHost()), S_OK);
  Window().Visit(L"https://two.example/");

  EXPECT_EQ(m_listener->calls, "nba");
}

TEST_F(SubscriberImplTest, RefusesWhatCannotWork) {
  EXPECT_EQ(m_subscriber->Register(UIHost()), E_FAIL);
  EXPECT_EQ(MakeObject<CSubscriberImpl>(nullptr, 1)->Add(EVTID_PageLoaded, kHandler<'a'>, 0),
            E_FAIL);

  m_subscriber->Add(EVTID_PageLoaded, kHandler<'a'>, 0);
  EXPECT_EQ(m_subscriber->Register(nullptr), E_INVALIDARG);
  ComPtr<ISubscription> subscription;
  EXPECT_EQ(m_subscriber->GetAt(1, subscription.Put()), E_FAIL);

  Host().Services().Remove<IPublisher>();
  EXPECT_EQ(m_subscriber->Register(UIHost()), E_NOINTERFACE);
  EXPECT_EQ(m_subscriber->Unregister(UIHost()), E_NOINTERFACE);
}

TEST_F(SubscriberImplTest, SubscriptionsMatchByCookieAndEventAndThenByOwnerAndCallback) {
  const auto make = [](const GUID& eventId, uint32_t cookie, IOrvBase* owner,
                       EventCallback callback) {
    ComPtr<ISubscription> subscription;
    EXPECT_EQ(CreateSubscription(eventId, owner, subscription, callback, cookie, 0), S_OK);
    return subscription;
  };
  IOrvBase* owner = m_listener->AsOwner();
  const auto subscription = make(EVTID_PageLoaded, 1, owner, kHandler<'a'>);
  const struct {
    ComPtr<ISubscription> other;
    bool matches;
    bool isSame;
  } cases[] = {
      {make(EVTID_PageLoaded, 1, owner, kHandler<'a'>), true, true},
      {make(EVTID_PageLoaded, 1, owner, kHandler<'b'>), true, false},
      {make(EVTID_PageLoaded, 1, m_subscriber.Get(), kHandler<'a'>), true, false},
      {make(EVTID_PageLoaded, 2, owner, kHandler<'a'>), false, false},
      {make(EVTID_PopupDismiss, 1, owner, kHandler<'a'>), false, false},
      {nullptr, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    EXPECT_EQ(subscription->Matches(each.other.Get()), each.matches);
    EXPECT_EQ(subscription->MatchesSubscription(each.other.Get()), each.isSame);
  }
}

}  // namespace
}  // namespace vo
