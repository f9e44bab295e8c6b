// The statistics server, which keeps the product's named counters.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr wchar_t g_voOrvDSCommandChannel[] = L"g_voOrvDSCommandChannel";

inline constexpr GUID CMDID_STATSSERVER_WRITEREQUEST = MakeId(0xD1000005);

enum StatsWriteIndex : uint32_t {
  kStatsIndexGroup = 1,
  kStatsIndexCounter = 2,
  kStatsIndexValue = 3,
  // The server's own business. Its clients always send 1.
  kStatsIndexFirstOption = 4,
  kStatsIndexSecondOption = 5,
};
