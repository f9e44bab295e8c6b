/*
 * Sends trace messages to Windows event tracing under one provider, whose handle is shared by all
 * threads through an atomic. A message is put together as file, line and text, then written as a
 * single string. Whatever goes wrong on the way, the message is dropped and the caller notices
 * nothing.
 */
#include "runtime/Trace.h"

#include <evntprov.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace vo {
namespace {

constexpr GUID kTraceProvider{0xFF000148, 0x7F3C, 0x4E21, {0x9B, 0x6D, 0, 0, 0, 0, 0x01, 0x48}};
constexpr ULONGLONG kTraceFlag = 1;
constexpr size_t kLongestMessage = 1024;

constinit std::atomic<REGHANDLE> g_provider = 0;

}  // namespace

void RegisterTraceProvider() noexcept {
  REGHANDLE provider = 0;
  if (EventRegister(&kTraceProvider, nullptr, nullptr, &provider) == ERROR_SUCCESS) {
    g_provider = provider;
  }
}

void UnregisterTraceProvider() noexcept {
  // The exchange hands the handle to one caller only, so a second call finds 0 and does nothing.
  if (const REGHANDLE provider = g_provider.exchange(0)) EventUnregister(provider);
}

bool IsTraceEnabled(TraceLevel level) noexcept {
  return EventProviderEnabled(g_provider, static_cast<UCHAR>(level), kTraceFlag);
}

// The message is built on the stack, so that running out of memory can be traced too.
void WriteTrace(TraceLevel level, const std::source_location& where, fmt::wstring_view pattern,
                fmt::wformat_args arguments) noexcept {
  // Kept and put back at the end, on the failing path too, so that a trace between a failed
  // Windows call and its GetLastError does not change the answer.
  const DWORD lastError = GetLastError();
  try {
    fmt::basic_memory_buffer<wchar_t, kLongestMessage> message;
    std::copy_n(where.file_name(), strlen(where.file_name()), std::back_inserter(message));
    fmt::format_to(std::back_inserter(message), L"({}): ", where.line());
    fmt::vformat_to(std::back_inserter(message), pattern, arguments);
    // Leaves room for the terminator: a message of 2000 characters is cut to 1023, and the
    // terminator makes it 1024.
    message.resize(std::min(message.size(), kLongestMessage - 1));
    message.push_back(L'\0');
    EventWriteString(g_provider, static_cast<UCHAR>(level), kTraceFlag, message.data());
  } catch (...) {  // NOLINT(bugprone-empty-catch): there is nowhere left to tell.
  }
  SetLastError(lastError);
}

}  // namespace vo
