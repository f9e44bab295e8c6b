// Deferred work: an object posts itself a state, or sets a timer, and is called back later.
#pragma once

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/host/UIHost.h"

// Both are pointer-sized, so that either can carry the address of a record.
using StateId = uintptr_t;
using StateData = uintptr_t;

// Neither is ever 0 when it stands for something.
using StateCookie = uint32_t;
using TimerHandle = uint32_t;

inline constexpr GUID IID_IStateSubscriber = MakeId(0xA1000088);
inline constexpr GUID IID_IStateManager = MakeId(0xA100004D);

struct IStateSubscriber : IOrvBase {
  static constexpr GUID kId = IID_IStateSubscriber;

  virtual HRESULT OnStateChanged(StateId id, StateData data) noexcept = 0;
};

// Process-wide; callable from any thread. Callbacks come on the window's thread, posted states
// first in, first out, and never inside the post. A timer fires once. The manager holds a reference
// on the subscriber while a state or a timer is pending.
struct IStateManager : IOrvBase {
  static constexpr GUID kId = IID_IStateManager;

  virtual HRESULT Subscribe(WindowId windowId, StateCookie* cookie) noexcept = 0;

  // Whatever is still pending under the cookie is dropped without a callback, so the poster has to
  // keep track of any record that it sent along.
  virtual HRESULT Unsubscribe(StateCookie cookie) noexcept = 0;

  virtual HRESULT PostState(StateCookie cookie, IStateSubscriber* subscriber, StateId id,
                            StateData data, bool force) noexcept = 0;
  virtual HRESULT SetTimer(StateCookie cookie, IStateSubscriber* subscriber, StateId id,
                           StateData data, uint32_t periodMs, TimerHandle* timer) noexcept = 0;

  // Killing a timer that has already fired is harmless.
  virtual HRESULT KillTimer(StateCookie cookie, TimerHandle timer) noexcept = 0;
};
