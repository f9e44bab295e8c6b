// How the host's events reach their handlers. The events themselves are in BrowserEvents.h.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr GUID IID_ISubscriptionBase = MakeId(0xA100007E);
inline constexpr GUID IID_ISubscription = MakeId(0xA100000B);
inline constexpr GUID IID_ISubscriber = MakeId(0xA1000087);
inline constexpr GUID IID_IPublisher = MakeId(0xA1000070);

using EventCallback = HRESULT (*)(IOrvBase* owner, IOrvBase* event) noexcept;

struct ISubscriptionBase : IOrvBase {
  static constexpr GUID kId = IID_ISubscriptionBase;

  // For browser events the cookie is the id of the window whose events are wanted.
  virtual HRESULT GetCookie(uint32_t* cookie) noexcept = 0;
  virtual HRESULT GetEventId(GUID* eventId) noexcept = 0;

  // Whether `other` has the same cookie and event id.
  virtual bool Matches(ISubscriptionBase* other) noexcept = 0;
};

struct ISubscription : ISubscriptionBase {
  static constexpr GUID kId = IID_ISubscription;
  using Extends = ISubscriptionBase;

  // Subscriptions with a higher priority are called first.
  virtual HRESULT GetPriority(uint32_t* priority) noexcept = 0;

  // Hands out a reference on the owner.
  virtual HRESULT GetCallback(IOrvBase** owner, EventCallback* callback) noexcept = 0;

  // Whether `other` matches and also has the same owner and callback.
  virtual bool MatchesSubscription(ISubscription* other) noexcept = 0;
};

// A list of subscriptions, which the publisher may read from any thread.
struct ISubscriber : IOrvBase {
  static constexpr GUID kId = IID_ISubscriber;

  virtual HRESULT GetCount(uint32_t* count) noexcept = 0;
  virtual HRESULT GetAt(uint32_t index, ISubscription** subscription) noexcept = 0;

  [[nodiscard]] virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};

// Process-wide. It takes the subscriptions that the list holds at the time of Subscribe, and keeps
// them, and through them their owner, until Unsubscribe.
struct IPublisher : IOrvBase {
  static constexpr GUID kId = IID_IPublisher;

  virtual HRESULT Subscribe(ISubscriber* subscriber) noexcept = 0;
  virtual HRESULT Unsubscribe(ISubscriber* subscriber) noexcept = 0;
};
