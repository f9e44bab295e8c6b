#include "platform/common/TraceListener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <string_view>

namespace vo::standin {
namespace {

// A ring that never allocates: the message may be about an allocation that a test made fail.
constexpr size_t kKept = 64;
constinit std::array<std::array<wchar_t, 400>, kKept> g_messages{};
constinit std::array<UCHAR, kKept> g_levels{};
constinit std::atomic<size_t> g_written = 0;

// Event tracing's level of errors; a lower one is more severe.
constexpr UCHAR kErrorLevel = 2;

BOOLEAN WINAPI IsEnabled(ULONGLONG, UCHAR, ULONGLONG) { return TRUE; }

ULONG WINAPI Write(ULONGLONG, UCHAR level, ULONGLONG, const wchar_t* text) {
  const size_t slot = g_written++ % kKept;
  auto& message = g_messages[slot];
  message[std::wstring_view{text}.copy(message.data(), message.size() - 1)] = L'\0';
  g_levels[slot] = level;
  return ERROR_SUCCESS;
}

// Those written from `first` on that the ring still holds, of that level or a more severe one.
std::vector<std::wstring> MessagesSince(size_t first, UCHAR level) {
  const size_t written = g_written;
  std::vector<std::wstring> messages;
  for (size_t index = std::max(first, written - std::min(written, kKept)); index < written;
       ++index) {
    if (g_levels[index % kKept] <= level) messages.emplace_back(g_messages[index % kKept].data());
  }
  return messages;
}

}  // namespace

CTraceListener::CTraceListener(HMODULE module) noexcept
    : m_enabled{module, "EventProviderEnabled", IsEnabled},
      m_write{module, "EventWriteString", Write},
      m_first{g_written} {}

std::vector<std::wstring> CTraceListener::Messages() const {
  return MessagesSince(m_first, UCHAR_MAX);
}

std::vector<std::wstring> CTraceListener::Errors() const {
  return MessagesSince(m_first, kErrorLevel);
}

}  // namespace vo::standin
