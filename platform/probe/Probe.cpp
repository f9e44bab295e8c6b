#define PROBE_API __declspec(dllexport)
#include "platform/probe/Probe.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace vo::standin::probe {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct State {
  std::mutex mutex;
  ByName<std::vector<std::wstring>> records;
  ByName<uint32_t> calls;
  ByName<int64_t> knobs;
  ByName<Fault> faults;
  std::optional<std::string> lastFailed;
};

// Never destroyed: other modules still call while the process ends.
State& g_state = *new State;
constinit std::atomic<bool> g_recording = false;
constinit std::atomic<bool> g_hasFaults = false;

template <class Value>
Value ValueOr(const ByName<Value>& map, std::string_view name, const Value& fallback) {
  const auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}

bool Covers(std::string_view name, std::string_view operation) {
  return name.empty() || name.ends_with('.') ? operation.starts_with(name) : operation == name;
}

}  // namespace

HRESULT Call(const char* operation) noexcept {
  if (!g_recording && !g_hasFaults) return S_OK;
  const std::scoped_lock lock{g_state.mutex};
  if (g_recording) ++g_state.calls[operation];
  for (auto& [name, fault] : g_state.faults) {
    if (!Covers(name, operation) || fault.times == 0) continue;
    if (fault.skip > 0) {
      --fault.skip;
      continue;
    }
    --fault.times;
    g_state.lastFailed = operation;
    return fault.result;
  }
  return S_OK;
}

bool IsRecording() noexcept { return g_recording; }

void Record(std::string_view topic, std::wstring_view text) noexcept {
  if (!g_recording) return;
  const std::scoped_lock lock{g_state.mutex};
  g_state.records[std::string{topic}].emplace_back(text);
}

int64_t Knob(std::string_view name, int64_t fallback) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return ValueOr(g_state.knobs, name, fallback);
}

void SetRecording(bool on) noexcept { g_recording = on; }

std::vector<std::wstring> Records(std::string_view topic) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return ValueOr(g_state.records, topic, {});
}

std::vector<std::wstring> TakeRecords(std::string_view topic) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return std::exchange(g_state.records[std::string{topic}], {});
}

uint32_t CallCount(std::string_view operation) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  uint32_t count = 0;
  for (const auto& [name, calls] : g_state.calls) {
    if (Covers(operation, name)) count += calls;
  }
  return count;
}

void SetKnob(std::string_view name, int64_t value) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  g_state.knobs[std::string{name}] = value;
}

void Fail(std::string_view operation, Fault fault) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  g_state.faults[std::string{operation}] = fault;
  g_hasFaults = true;
}

std::optional<std::string> LastFailedOperation() noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return g_state.lastFailed;
}

void ClearFaults() noexcept {
  const std::scoped_lock lock{g_state.mutex};
  g_state.faults.clear();
  g_state.lastFailed.reset();
  g_hasFaults = false;
}

}  // namespace vo::standin::probe
