#pragma once

#include <atomic>
#include <cstdint>

#include "support/ScopeExit.h"

namespace vo {

// Counts the calls that are inside an object, so that it is taken apart only when none is left.
//
// Nobody ever waits. The request to stop may come from another thread, or from the message loop of
// a dialog that one of those very calls has opened; the work falls to the last one to leave.
class CRundown {
 public:
  // False once the rundown has begun.
  [[nodiscard]] bool TryEnter() noexcept {
    uint32_t state = m_state;
    do {
      if (state & kBegun) return false;
    } while (!m_state.compare_exchange_weak(state, state + 1));
    return true;
  }

  // For a caller that has entered.
  void Begin() noexcept { m_state |= kBegun; }

  // True for exactly one caller: the last to leave after the rundown has begun.
  [[nodiscard]] bool Leave() noexcept { return --m_state == kBegun; }

  // For the one that has taken the object apart, where it may be started again.
  void Reset() noexcept { m_state = 0; }

  // Runs a call from outside, and has the last one to leave after the rundown has begun run
  // `tearDown`, also when the call throws. Once it has begun the call is not run and answers an
  // empty result. The caller keeps the object alive meanwhile; `tearDown` must not throw.
  template <class Call, class TearDown>
  auto Run(Call&& call, TearDown&& tearDown) -> decltype(call()) {
    using Result = decltype(call());
    if (!TryEnter()) return Result();
    const ScopeExit leave{[&] {
      if (Leave()) tearDown();
    }};
    return call();
  }

 private:
  static constexpr uint32_t kBegun = 0x8000'0000;
  std::atomic<uint32_t> m_state = 0;
};

}  // namespace vo
