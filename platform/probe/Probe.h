// qkProbe.dll: the one place where the stand-ins, whichever module they live in, tell what they
// received and learn whether to fail. Any thread may call. Idle, it costs a stand-in one check.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef PROBE_API
#define PROBE_API __declspec(dllimport)
#endif

namespace vo::standin::probe {

// For the stand-ins.

// Counts a call of an operation, "qkConf.CommitKey", and answers the failure planted for it or
// S_OK.
[[nodiscard]] PROBE_API HRESULT Call(const char* operation) noexcept;

// Worth asking before a text is built only to be recorded.
[[nodiscard]] PROBE_API bool IsRecording() noexcept;
PROBE_API void Record(std::string_view topic, std::wstring_view text) noexcept;

// A number by which a test steers a stand-in: whether a password is set, say.
[[nodiscard]] PROBE_API int64_t Knob(std::string_view name, int64_t fallback = 0) noexcept;

// For the tests and the tour.

// Off at first. While it is on, records are kept and calls are counted by name. A name that ends
// in a dot counts all that begin with it, "" all.
PROBE_API void SetRecording(bool on) noexcept;
[[nodiscard]] PROBE_API std::vector<std::wstring> Records(std::string_view topic) noexcept;
[[nodiscard]] PROBE_API std::vector<std::wstring> TakeRecords(std::string_view topic) noexcept;

// Every record also takes the next place in one sequence that all topics share, so that a test
// can tell which of two effects of different kinds came first.
struct Entry {
  std::string topic;
  std::wstring text;
};

// The records of these topics, in the order in which they were made. A name that ends in a dot
// stands for all topics that begin with it, "" for all. Taking them takes them from their topics.
[[nodiscard]] PROBE_API std::vector<Entry> Sequence(
    std::initializer_list<std::string_view> topics) noexcept;
[[nodiscard]] PROBE_API std::vector<Entry> TakeSequence(
    std::initializer_list<std::string_view> topics) noexcept;
[[nodiscard]] PROBE_API uint32_t CallCount(std::string_view operation) noexcept;

PROBE_API void SetKnob(std::string_view name, int64_t value) noexcept;

struct Fault {
  HRESULT result = E_FAIL;
  uint32_t skip = 0;  // calls that pass first
  uint32_t times = UINT32_MAX;
};

// Fails the operation. A name that ends in a dot stands for all that begin with it, "" for all.
// The result may be a success code too, such as S_FALSE.
PROBE_API void Fail(std::string_view operation, Fault fault = {}) noexcept;

// The operation that last met a fault; nothing when none did since they were last cleared.
[[nodiscard]] PROBE_API std::optional<std::string> LastFailedOperation() noexcept;
PROBE_API void ClearFaults() noexcept;

}  // namespace vo::standin::probe

// The first line of a stand-in's operation that answers a result code.
#define STANDIN_CALL(operation)                                          \
  do {                                                                   \
    const HRESULT plantedResult = ::vo::standin::probe::Call(operation); \
    if (plantedResult != S_OK) return plantedResult;                     \
  } while (false)
