#include "runtime/telemetry/TelemetryHelper.h"

#include <optional>

#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"
#include "support/Clock.h"
#include "support/Guid.h"

namespace vo {
namespace {

constexpr wchar_t kTelemetryKey[] = L"WQN\\Support\\Telemetry\\Keyvane";
constexpr wchar_t kTimestampsSubKey[] = L"timestamps";
constexpr wchar_t kIdValue[] = L"id";
constexpr wchar_t kHitsValue[] = L"hits";
constexpr wchar_t kLastHitValue[] = L"zzz";
// A key's path is formatted into 1024 characters, its terminator included.
constexpr size_t kLongestKeyPath = 1023;

// Goes on after a failed step and answers the first, so that no failed write passes for success.
// What it stores it takes out of the feature's record, so that the rest waits for the next flush.
class CHitWriter {
 public:
  explicit CHitWriter(IQkSettingsManager& manager) noexcept : m_manager{manager} {}

  void Write(const std::wstring& featureId, auto& record) noexcept {
    const bool totalsDue = record.count != 0 || !record.lastHitWritten;
    if ((!totalsDue || WriteTotals(featureId, record)) && !record.timestamps.empty()) {
      WriteTimestamps(featureId, record.timestamps);
    }
    if (record.count != 0 || !record.lastHitWritten || !record.timestamps.empty()) {
      TraceWarning(L"{} keeps {} hits and {} times for the next flush", featureId, record.count,
                   record.timestamps.size());
    }
  }

  [[nodiscard]] HRESULT Result() const noexcept { return m_firstFailure; }

 private:
  // False when the stored count cannot be read: then nothing of the feature is written, since a
  // total made without it would replace the hits counted so far.
  bool WriteTotals(const std::wstring& featureId, auto& record) noexcept {
    if (!FitsKeyPath(featureId, nullptr)) {
      record.count = 0;
      record.lastHitWritten = true;
      return true;
    }
    const std::optional<std::wstring> path = PathOf(featureId, nullptr);
    const ComPtr<IQkSettingsKey2> key = path ? CreateKey(*path) : nullptr;
    if (!key) return true;
    Note(key->SetString(kIdValue, featureId.c_str()));
    uint32_t stored = 0;
    if (record.count != 0 && !ReadStoredCount(*key, *path, stored)) return false;
    const bool counted =
        record.count == 0 || Note(key->SetDword(kHitsValue, stored + record.count));
    const bool timed = record.lastHitWritten || Note(key->SetQword(kLastHitValue, record.lastHit));
    if (!Note(m_manager.CommitKey(key.Get()))) return true;
    if (counted) record.count = 0;
    if (timed) record.lastHitWritten = true;
    return true;
  }

  // A count that is missing or of another type counts as none.
  bool ReadStoredCount(IQkSettingsKey2& key, const std::wstring& path, uint32_t& stored) noexcept {
    const FrameworkResult read = key.GetDword(kHitsValue, &stored);
    if (SUCCEEDED(read)) return true;
    stored = 0;
    if (read == kSettingsValueMissing || read == kSettingsTypeMismatch ||
        read == kSettingsTypeMismatchAlt) {
      TraceWarning(L"{} has no count yet", path);
      return true;
    }
    Note(read);
    TraceError(L"The count of {} cannot be read", path);
    return false;
  }

  // Leaves in `times` those that it could not store, in their order.
  void WriteTimestamps(const std::wstring& featureId, std::vector<uint64_t>& times) noexcept {
    if (!FitsKeyPath(featureId, kTimestampsSubKey)) return times.clear();
    const std::optional<std::wstring> path = PathOf(featureId, kTimestampsSubKey);
    const ComPtr<IQkSettingsKey2> key = path ? CreateKey(*path) : nullptr;
    if (!key) return;
    size_t unwritten = 0;
    for (uint64_t& time : times) {
      if (!WriteTimestamp(*key, time)) std::swap(times[unwritten++], time);
    }
    if (Note(m_manager.CommitKey(key.Get()))) times.resize(unwritten);
  }

  bool WriteTimestamp(IQkSettingsKey2& key, uint64_t time) noexcept {
    GUID name{};
    if (!Note(CoCreateGuid(&name))) return false;
    std::optional<std::wstring> text;
    Note(Guarded(kFrameworkOutOfMemory, [&] {
      text = GuidToString(name);
      return kFrameworkOk;
    }));
    return text && Note(key.SetQword(text->c_str(), time));
  }

  // A feature whose path does not fit is never written: its hits are dropped, not kept.
  bool FitsKeyPath(const std::wstring& featureId, const wchar_t* below) noexcept {
    const size_t length =
        wcslen(kTelemetryKey) + 1 + featureId.size() + (below ? 1 + wcslen(below) : 0);
    if (length <= kLongestKeyPath) return true;
    TraceError(L"The path of {} takes {} characters", featureId, length);
    Note(kSettingsBufferTooSmall);
    return false;
  }

  std::optional<std::wstring> PathOf(const std::wstring& featureId, const wchar_t* below) noexcept {
    std::optional<std::wstring> path;
    Note(Guarded(kFrameworkOutOfMemory, [&] {
      path = below ? Format(L"{}\\{}\\{}", kTelemetryKey, featureId, below)
                   : Format(L"{}\\{}", kTelemetryKey, featureId);
      return kFrameworkOk;
    }));
    return path;
  }

  ComPtr<IQkSettingsKey2> CreateKey(const std::wstring& path) noexcept {
    ComPtr<IQkSettingsKey2> key;
    if (Note(m_manager.CreateKey(path.c_str(), key.Put())) && !key) Note(kFrameworkFail);
    if (!key) TraceError(L"{} cannot be created", path);
    return key;
  }

  bool Note(FrameworkResult result,
            std::source_location where = std::source_location::current()) noexcept {
    if (SUCCEEDED(TraceIfFailed(result, where))) return true;
    if (m_firstFailure == S_OK) m_firstFailure = FrameworkResultToHResult(result);
    return false;
  }

  IQkSettingsManager& m_manager;
  HRESULT m_firstFailure = S_OK;
};

}  // namespace

void CTelemetryHelper::RecordFeatureHit(const wchar_t* featureId) noexcept {
  if (!featureId) return;
  Guarded([&] {
    const qk::CScopedLock lock{m_hitsLock};
    const uint64_t now = GetUtcMilliseconds();
    const auto [first, last] = m_hits.equal_range(featureId);
    if (first == last) {
      // Made whole before it goes in: an empty record would write a last hit at 1970.
      m_hits.emplace_hint(last, featureId,
                          HitRecord{.timestamps = {now}, .lastHit = now, .count = 1});
      return;
    }
    HitRecord& record = std::prev(last)->second;
    record.timestamps.push_back(now);
    record.lastHit = now;
    record.lastHitWritten = false;
    ++record.count;
  });
}

HRESULT CTelemetryHelper::FlushFeatureHits() noexcept {
  Hits hits = TakeHits();
  if (hits.empty()) TraceInfo(L"No feature hits to flush");
  const HRESULT ready = FrameworkResultToHResult(EnsureSettingsManager());
  if (FAILED(ready)) {
    // Kept rather than dropped: the store may be there by the next flush.
    KeepForNextFlush(hits);
    return ready;
  }
  if (hits.empty()) return S_FALSE;
  CHitWriter writer{*m_manager};
  for (auto record = hits.begin(); record != hits.end(); ++record) {
    const auto newer = std::next(record);
    // The time of a feature's last hit is its newest record's to write.
    if (newer != hits.end() && newer->first == record->first) record->second.lastHitWritten = true;
    writer.Write(record->first, record->second);
  }
  KeepForNextFlush(hits);
  return writer.Result();
}

CTelemetryHelper::Hits CTelemetryHelper::TakeHits() noexcept {
  const qk::CScopedLock lock{m_hitsLock};
  return std::exchange(m_hits, {});
}

void CTelemetryHelper::KeepForNextFlush(Hits& hits) noexcept {
  std::erase_if(hits, [](const auto& entry) {
    const HitRecord& record = entry.second;
    return record.count == 0 && record.lastHitWritten && record.timestamps.empty();
  });
  if (hits.empty()) return;
  const qk::CScopedLock lock{m_hitsLock};
  // Newest first, so that each goes in front of the hits of its feature that came after it.
  while (!hits.empty()) {
    auto kept = hits.extract(std::prev(hits.end()));
    const auto later = m_hits.lower_bound(kept.key());
    if (later != m_hits.end() && later->first == kept.key() && Join(kept.mapped(), later->second)) {
      continue;
    }
    // Moving a node allocates nothing, so a record that could not be joined stays beside.
    m_hits.insert(later, std::move(kept));
  }
}

bool CTelemetryHelper::Join(HitRecord& earlier, HitRecord& later) noexcept {
  return Guarded(false, [&] {
    earlier.timestamps.insert(earlier.timestamps.end(), later.timestamps.begin(),
                              later.timestamps.end());
    later.timestamps.swap(earlier.timestamps);
    later.count += earlier.count;
    return true;
  });
}

FrameworkResult CTelemetryHelper::EnsureSettingsManager() noexcept {
  const qk::CScopedLock lock{m_settingsLock};
  if (m_manager) return kFrameworkOk;
  RETURN_IF_FAILED(LoadSettingsComponent(m_loader));
  RETURN_IF_FAILED(m_loader.CreateObject(CLSID_QkSettingsManager, m_manager));
  return m_manager ? kFrameworkOk : kFrameworkFail;
}

}  // namespace vo
