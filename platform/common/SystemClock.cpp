/*
 * Patches four time functions in one module's imports so that they read two process-wide atomics,
 * the date in seconds and the uptime in milliseconds. Since these are shared, moving one
 * CSystemClock moves the time that another one shows.
 */
#include "platform/common/SystemClock.h"

#include <sys/timeb.h>

#include <atomic>

namespace vo::standin {
namespace {

using namespace std::chrono;

constinit std::atomic<UnixTime> g_time = 0;
constinit std::atomic<uint64_t> g_uptime = 0;

UnixTime GiveTime(UnixTime* out) {
  if (out) *out = g_time;
  return g_time;
}

// The milliseconds and the time zone fields are left at zero.
void GiveFineTime(__timeb64* out) { *out = {.time = g_time}; }

ULONGLONG WINAPI GiveUptime() { return g_uptime; }

// As on Windows, the 32-bit tick count is the uptime's low half, which wraps after 49.7 days.
DWORD WINAPI GiveTickCount() { return static_cast<DWORD>(g_uptime); }

}  // namespace

CSystemClock::CSystemClock(HMODULE module) noexcept
    : m_time{module, "_time64", GiveTime},
      m_fineTime{module, "_ftime64", GiveFineTime},
      m_uptime{module, "GetTickCount64", GiveUptime},
      m_tickCount{module, "GetTickCount", GiveTickCount} {
  SetTime(system_clock::to_time_t(system_clock::now()));
  SetUptime(1h);
}

void CSystemClock::SetTime(UnixTime time) noexcept { g_time = time; }

void CSystemClock::SetUptime(milliseconds uptime) noexcept { g_uptime = uptime.count(); }

// Moves both clocks by the same span: 90s adds 90 to the date and 90000 to the uptime.
void CSystemClock::Advance(seconds span) noexcept {
  g_time += span.count();
  g_uptime += milliseconds{span}.count();
}

UnixTime CSystemClock::Time() const noexcept { return g_time; }

}  // namespace vo::standin
