#include "platform/common/TraceListener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>

namespace vo::standin {
namespace {

// A ring that never allocates: the message may be about an allocation that a test made fail.
constexpr size_t kKept = 64;
constinit std::array<std::array<wchar_t, 400>, kKept> g_messages{};
constinit std::atomic<size_t> g_written = 0;

BOOLEAN WINAPI IsEnabled(ULONGLONG, UCHAR, ULONGLONG) { return TRUE; }

ULONG WINAPI Write(ULONGLONG, UCHAR, ULONGLONG, const wchar_t* text) {
  auto& message = g_messages[g_written++ % kKept];
  message[std::wstring_view{text}.copy(message.data(), message.size() - 1)] = L'\0';
  return ERROR_SUCCESS;
}

}  // namespace

CTraceListener::CTraceListener(HMODULE module) noexcept
    : m_enabled{module, "EventProviderEnabled", IsEnabled},
      m_write{module, "EventWriteString", Write},
      m_first{g_written} {}

std::vector<std::wstring> CTraceListener::Messages() const {
  const size_t written = g_written;
  std::vector<std::wstring> messages;
  for (size_t index = std::max(m_first, written - std::min(written, kKept)); index < written;
       ++index) {
    messages.emplace_back(g_messages[index % kKept].data());
  }
  return messages;
}

}  // namespace vo::standin
