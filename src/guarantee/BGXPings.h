// What the feature's usage ping can say. The letters and numbers are the statistics server's.
#pragma once

#include "runtime/telemetry/PingSender.h"

namespace vo {

using BGXPing = PingCode;

inline constexpr BGXPing kPingOfferShownAutomatically{L"A", L"1"};
inline constexpr BGXPing kPingOfferShownOnClick{L"A", L"2"};
inline constexpr BGXPing kPingOfferAccepted{L"B", L"1"};
inline constexpr BGXPing kPingOfferPostponed{L"B", L"2"};
inline constexpr BGXPing kPingOfferDeclined{L"B", L"3"};

inline constexpr BGXPing kPingSafeSearchShownAutomatically{L"C", L"1"};
inline constexpr BGXPing kPingSafeSearchShownOnClick{L"C", L"2"};
inline constexpr BGXPing kPingSafeSearchShownWhileEnabled{L"C", L"3"};
inline constexpr BGXPing kPingSafeSearchAccepted{L"D", L"1"};
inline constexpr BGXPing kPingSafeSearchPostponed{L"D", L"2"};
inline constexpr BGXPing kPingSafeSearchDeclined{L"D", L"3"};

inline constexpr BGXPing kPingEnableSuccess{L"E", L"1"};
inline constexpr BGXPing kPingDisableAsked{L"F", L"1"};
inline constexpr BGXPing kPingDisableConfirmed{L"F", L"2"};
inline constexpr BGXPing kPingDisableCancelled{L"F", L"3"};
inline constexpr BGXPing kPingPurchaseRecorded{L"G", L"1"};

}  // namespace vo
