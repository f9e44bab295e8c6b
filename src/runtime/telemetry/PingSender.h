#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk/base/Locks.h"
#include "sdk/base/StatisticsSender.h"
#include "support/ComPtr.h"

namespace vo {

struct PingPair {
  std::wstring name;
  std::wstring value;
};

using PingPairs = std::vector<PingPair>;

// A pair that a feature sends as it stands, such as "B" = "1" for an offer that was accepted.
struct PingCode {
  const wchar_t* name;
  const wchar_t* value;
};

// False, and no change, for a null text, an empty name or a lack of memory.
bool AddPingPair(PingPairs& pairs, const wchar_t* name, const wchar_t* value) noexcept;

// What the flags mean is the statistics component's business.
struct PingFlags {
  bool first;
  bool second;
};

inline constexpr PingFlags kBlockPingFlags{.first = true, .second = false};
inline constexpr PingFlags kUsagePingFlags{.first = true, .second = true};

// The one way by which a usage ping leaves the library. It lives inside its owner, and any thread
// may use it. A ping that cannot be sent is lost.
class CPingSender {
 public:
  HRESULT SendPing(PingId id, uint32_t detail, PingFlags flags) noexcept;
  HRESULT SendPingPairs(PingId id, uint32_t detail, PingFlags flags,
                        std::span<const PingPair> pairs) noexcept;

  // Numbers travel as hexadecimal text. The second name must not begin with the first.
  HRESULT SendPingWithValue(PingId id, uint32_t detail, const wchar_t* name, uint32_t value,
                            PingFlags flags) noexcept;
  HRESULT SendPingWithTwoValues(PingId id, uint32_t detail, const wchar_t* firstName,
                                uint32_t firstValue, const wchar_t* secondName,
                                uint32_t secondValue, PingFlags flags) noexcept;

 private:
  HRESULT CreateSender() noexcept;

  qk::CCriticalSection m_lock;
  ComPtr<IStatisticsSender> m_sender;
};

}  // namespace vo
