#define PROBE_API __declspec(dllexport)
#include "platform/probe/Probe.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace vo::standin::probe {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Kept {
  uint64_t place;  // in the sequence of all topics
  std::wstring text;
};

struct State {
  std::mutex mutex;
  ByName<std::vector<Kept>> records;
  uint64_t nextPlace = 0;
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

std::vector<std::wstring> TextsOf(const std::vector<Kept>& records) {
  std::vector<std::wstring> texts;
  texts.reserve(records.size());
  for (const Kept& record : records) texts.push_back(record.text);
  return texts;
}

// Under the lock.
std::vector<Entry> Collect(std::initializer_list<std::string_view> topics, bool take) {
  std::vector<std::pair<uint64_t, Entry>> placed;
  for (auto& [topic, records] : g_state.records) {
    if (std::ranges::none_of(topics, [&](std::string_view name) { return Covers(name, topic); })) {
      continue;
    }
    for (Kept& record : records) {
      placed.push_back({record.place, {topic, take ? std::move(record.text) : record.text}});
    }
    if (take) records.clear();
  }
  std::ranges::sort(placed, {}, &std::pair<uint64_t, Entry>::first);
  std::vector<Entry> entries;
  entries.reserve(placed.size());
  for (auto& [place, entry] : placed) entries.push_back(std::move(entry));
  return entries;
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
  g_state.records[std::string{topic}].push_back({g_state.nextPlace++, std::wstring{text}});
}

int64_t Knob(std::string_view name, int64_t fallback) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return ValueOr(g_state.knobs, name, fallback);
}

void SetRecording(bool on) noexcept { g_recording = on; }

std::vector<std::wstring> Records(std::string_view topic) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  const auto found = g_state.records.find(topic);
  return found == g_state.records.end() ? std::vector<std::wstring>{} : TextsOf(found->second);
}

std::vector<std::wstring> TakeRecords(std::string_view topic) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return TextsOf(std::exchange(g_state.records[std::string{topic}], {}));
}

std::vector<Entry> Sequence(std::initializer_list<std::string_view> topics) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return Collect(topics, /*take=*/false);
}

std::vector<Entry> TakeSequence(std::initializer_list<std::string_view> topics) noexcept {
  const std::scoped_lock lock{g_state.mutex};
  return Collect(topics, /*take=*/true);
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
