#include "runtime/telemetry/TelemetryHelper.h"

#include <span>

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

// Goes on after a failed step, and remembers the first.
class CHitWriter {
 public:
  explicit CHitWriter(IQkSettingsManager& manager) noexcept : m_manager{manager} {}

  void Write(const std::wstring& featureId, std::span<const uint64_t> times) {
    const std::wstring path = Format(L"{}\\{}", kTelemetryKey, featureId);
    WriteTotals(path, featureId, times);
    WriteTimestamps(Format(L"{}\\{}", path, kTimestampsSubKey), times);
    TraceInfo(L"Flushed {} hits of {}", times.size(), featureId);
  }

  [[nodiscard]] HRESULT Result() const noexcept { return m_firstFailure; }

 private:
  void WriteTotals(const std::wstring& path, const std::wstring& featureId,
                   std::span<const uint64_t> times) noexcept {
    const ComPtr<IQkSettingsKey2> key = CreateKey(path);
    if (!key) return;
    Note(key->SetString(kIdValue, featureId.c_str()));
    uint32_t stored = 0;
    if (FAILED(key->GetDword(kHitsValue, &stored))) TraceWarning(L"{} has no count yet", path);
    Note(key->SetDword(kHitsValue, stored + static_cast<uint32_t>(times.size())));
    Note(key->SetQword(kLastHitValue, times.back()));
    Note(m_manager.CommitKey(key.Get()));
  }

  void WriteTimestamps(const std::wstring& path, std::span<const uint64_t> times) {
    const ComPtr<IQkSettingsKey2> key = CreateKey(path);
    if (!key) return;
    for (const uint64_t time : times) {
      GUID name{};
      if (Note(CoCreateGuid(&name))) Note(key->SetQword(GuidToString(name).c_str(), time));
    }
    Note(m_manager.CommitKey(key.Get()));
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
    const auto [hits, isFirst] = m_hits.try_emplace(featureId, std::vector{now});
    if (!isFirst) hits->second.push_back(now);
  });
}

HRESULT CTelemetryHelper::FlushFeatureHits() noexcept {
  const Hits hits = TakeHits();
  RETURN_IF_FAILED(FrameworkResultToHResult(EnsureSettingsManager()));
  if (hits.empty()) {
    TraceInfo(L"No feature hits to flush");
    return S_FALSE;
  }
  return Guarded(E_OUTOFMEMORY, [&] {
    CHitWriter writer{*m_manager};
    for (const auto& [featureId, times] : hits) writer.Write(featureId, times);
    return writer.Result();
  });
}

CTelemetryHelper::Hits CTelemetryHelper::TakeHits() noexcept {
  const qk::CScopedLock lock{m_hitsLock};
  return std::exchange(m_hits, {});
}

FrameworkResult CTelemetryHelper::EnsureSettingsManager() noexcept {
  const qk::CScopedLock lock{m_settingsLock};
  if (m_manager) return kFrameworkOk;
  RETURN_IF_FAILED(LoadSettingsComponent(m_loader));
  RETURN_IF_FAILED(m_loader.CreateObject(CLSID_QkSettingsManager, m_manager));
  return m_manager ? kFrameworkOk : kFrameworkFail;
}

}  // namespace vo
