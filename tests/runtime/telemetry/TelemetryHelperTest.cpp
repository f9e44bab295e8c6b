#include "runtime/telemetry/TelemetryHelper.h"
#include "support/Clock.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kClose[] = L"kvntlb_closePopup";
constexpr wchar_t kCloseKey[] = L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closePopup";
constexpr wchar_t kTimesKey[] = L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closePopup\\timestamps";

class FeatureHits : public ProductTest {
 protected:
  FeatureHits() { Clock().SetTime(1'500'000'000); }

  std::vector<uint64_t> StoredTimes() {
    std::vector<uint64_t> times;
    for (const std::wstring& name : Settings().ValueNames(kTimesKey)) {
      EXPECT_TRUE(name.size() == 38 && name.starts_with(L'{')) << "not a GUID";
      times.push_back(Settings().Qword(kTimesKey, name.c_str()).value_or(0));
    }
    return times;
  }

  CTelemetryHelper m_telemetry;
};

TEST_F(FeatureHits, AFlushAddsTheHitsToTheStoredOnesAndForgetsThem) {
  Settings().SetDword(kCloseKey, L"hits", 10);
  for (int i = 0; i < 3; ++i) {
    Clock().Advance(1s);
    m_telemetry.RecordFeatureHit(kClose);
  }
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_OK);
  m_telemetry.RecordFeatureHit(nullptr);
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_FALSE);

  EXPECT_EQ(Settings().String(kCloseKey, L"id"), kClose);
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 13U);
  EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), 1'500'000'003'000U);
  EXPECT_THAT(StoredTimes(), testing::UnorderedElementsAre(1'500'000'001'000U, 1'500'000'002'000U,
                                                           1'500'000'003'000U));
}

TEST_F(FeatureHits, ACountOfAnotherTypeIsReplaced) {
  Settings().SetString(kCloseKey, L"hits", L"many");
  m_telemetry.RecordFeatureHit(kClose);
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_OK);
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 1U);
}

TEST_F(FeatureHits, ACountThatCannotBeReadIsLeftAsItIsAndItsHitsWait) {
  Settings().SetDword(kCloseKey, L"hits", 10);
  m_telemetry.RecordFeatureHit(kClose);
  probe::Fail("qkConf.GetDword", {.result = kFrameworkOutOfMemory, .times = 1});
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), E_OUTOFMEMORY);
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 10U);
  EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), std::nullopt);
  EXPECT_THAT(StoredTimes(), IsEmpty());

  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_OK);
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 11U);
  EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), 1'500'000'000'000U);
  EXPECT_THAT(StoredTimes(), ElementsAre(1'500'000'000'000U));
}

TEST_F(FeatureHits, AHitThatCannotBeRecordedLeavesTheStoredValuesAsTheyAre) {
  Settings().SetDword(kCloseKey, L"hits", 10);
  Settings().Set(kCloseKey, L"zzz", uint64_t{1'400'000'000'000});
  for (uint32_t skip = 0;; ++skip) {
    bool struck = false;
    {
      const CAllocationFault fault{skip};
      m_telemetry.RecordFeatureHit(kClose);
      struck = fault.HasStruck();
    }
    if (!struck) break;
    EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_FALSE) << skip;
    EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 10U) << skip;
    EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), 1'400'000'000'000U) << skip;
  }
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_OK);
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 11U);
  EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), 1'500'000'000'000U);
}

TEST_F(FeatureHits, AKeyThatCannotBeCreatedIsSkippedAndTheFirstFailureAnswered) {
  m_telemetry.RecordFeatureHit(kClose);
  m_telemetry.RecordFeatureHit(L"kvntlb_closeX");
  probe::Fail("qkConf.CreateKey", {.result = kSettingsDiskFull, .times = 1});
  probe::Fail("qkConf.SetString", {.result = kFrameworkAccessDenied});
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), HRESULT_FROM_WIN32(ERROR_DISK_FULL));

  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), std::nullopt);
  EXPECT_THAT(StoredTimes(), ElementsAre(1'500'000'000'000U));
  EXPECT_EQ(Settings().Dword(L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closeX", L"hits"), 1U);

  probe::ClearFaults();
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_OK) << "the count that was not stored";
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 1U);
  EXPECT_THAT(StoredTimes(), ElementsAre(1'500'000'000'000U)) << "stored once";
  EXPECT_EQ(Settings().Dword(L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closeX", L"hits"), 1U);
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_FALSE);
}

TEST_F(FeatureHits, WhatAPathOfMoreThan1023CharactersWouldHoldIsDroppedAndTheRestWritten) {
  const std::wstring prefix = L"WQN\\Support\\Telemetry\\Keyvane\\";
  const std::wstring fits = L"kvntlb_close" + std::wstring(1023 - prefix.size() - 12, L'x');
  const std::wstring tooLong = fits + L'x';
  for (const std::wstring& feature : {fits, tooLong, std::wstring{kClose}}) {
    m_telemetry.RecordFeatureHit(feature.c_str());
  }
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));

  EXPECT_EQ(Settings().Dword((prefix + fits).c_str(), L"hits"), 1U);
  EXPECT_THAT(Settings().ValueNames((prefix + fits + L"\\timestamps").c_str()), IsEmpty());
  EXPECT_EQ(Settings().Dword((prefix + tooLong).c_str(), L"hits"), std::nullopt);
  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), 1U);
  EXPECT_EQ(StoredTimes().size(), 1U);
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_FALSE)
      << "nothing is kept that could never be written";
}

TEST_F(FeatureHits, AStoreThatCannotBeReachedStillHearsThatThereWasNothing) {
  probe::Fail("qkConf.CreateManager");
  EXPECT_HRESULT_FAILED(m_telemetry.FlushFeatureHits());
  EXPECT_THAT(Traces(), testing::Contains(testing::EndsWith(L"No feature hits to flush")));
}

TEST_F(FeatureHits, NoFailedStepPassesForSuccessAndWhatWasNotStoredWaits) {
  const struct {
    const char* operation;
    probe::Fault fault;
    uint32_t hitsStored;
    size_t timesStored;
    bool lastHitStored;
  } cases[] = {
      {"qkSigChk.Verify", {.times = 1}, 0, 0, false},
      {"qkConf.CreateKey", {.times = 1}, 0, 1, false},
      {"qkConf.SetDword", {.times = 1}, 0, 1, true},
      {"qkConf.CommitKey", {.times = 1}, 0, 1, false},
      {"qkConf.CreateKey", {.skip = 1, .times = 1}, 1, 0, true},
      {"qkConf.SetQword", {.skip = 1, .times = 1}, 1, 0, true},
      {"qkConf.CommitKey", {.skip = 1, .times = 1}, 1, 0, true},
      {"qkConf.SetString", {.times = 1}, 1, 1, true},
      {"qkConf.SetQword", {.times = 1}, 1, 1, false},
  };
  uint32_t hits = 0;
  std::optional<uint64_t> lastHit;
  for (const auto& [operation, fault, hitsStored, timesStored, lastHitStored] : cases) {
    const std::string step = operation + std::string(fault.skip ? " later" : "");
    Clock().Advance(1s);
    m_telemetry.RecordFeatureHit(kClose);
    probe::Fail(operation, fault);
    EXPECT_HRESULT_FAILED(m_telemetry.FlushFeatureHits()) << step;
    EXPECT_EQ(Settings().Dword(kCloseKey, L"hits").value_or(0), hits + hitsStored) << step;
    EXPECT_EQ(StoredTimes().size(), hits + timesStored) << step;
    EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), lastHitStored ? GetUtcMilliseconds() : lastHit)
        << step;

    const bool waits = hitsStored == 0 || timesStored == 0 || !lastHitStored;
    EXPECT_EQ(m_telemetry.FlushFeatureHits(), waits ? S_OK : S_FALSE) << step;
    EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), ++hits) << step;
    EXPECT_EQ(StoredTimes().size(), hits) << step;
    lastHit = GetUtcMilliseconds();
    EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), lastHit) << step;
  }
}

TEST_F(FeatureHits, RunningOutOfMemoryLosesNoHit) {
  constexpr wchar_t kOther[] = L"kvntlb_closeX";
  constexpr wchar_t kOtherKey[] = L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closeX";
  constexpr wchar_t kOtherTimesKey[] =
      L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closeX\\timestamps";
  const std::pair<const wchar_t*, const wchar_t*> keys[] = {{kCloseKey, kTimesKey},
                                                            {kOtherKey, kOtherTimesKey}};
  uint32_t hits = 0;
  for (uint32_t skip = 0;; ++skip) {
    for (const wchar_t* feature : {kClose, kOther, kClose, kOther}) {
      Clock().Advance(1s);
      m_telemetry.RecordFeatureHit(feature);
    }
    hits += 2;
    std::optional<CAllocationFault> fault{skip};
    const HRESULT result = m_telemetry.FlushFeatureHits();
    const bool struck = fault->HasStruck();
    fault.reset();
    EXPECT_EQ(result, struck ? E_OUTOFMEMORY : S_OK) << skip;

    EXPECT_EQ(m_telemetry.FlushFeatureHits(), struck ? S_OK : S_FALSE) << skip;
    for (const auto& [key, timesKey] : keys) {
      EXPECT_EQ(Settings().Dword(key, L"hits"), hits) << skip;
      EXPECT_EQ(Settings().Qword(key, L"zzz"), GetUtcMilliseconds() - (key == kCloseKey ? 1000 : 0))
          << skip;
      EXPECT_EQ(Settings().ValueNames(timesKey).size(), hits) << skip;
    }
    if (!struck) {
      EXPECT_GT(skip, 5U);
      break;
    }
  }
}

struct CHitDuringFlush {
  CTelemetryHelper& telemetry;
  uint32_t skip;
  std::optional<CAllocationFault> fault;
};
constinit CHitDuringFlush* g_hitDuringFlush = nullptr;

// Records a hit while the flush writes its first timestamp, and from then on fails one allocation.
HRESULT WINAPI RecordAHitThenRunOut(GUID* guid) {
  static auto* const createGuid =
      standin::SystemFunction<decltype(CoCreateGuid)>(L"ole32.dll", "CoCreateGuid");
  if (!g_hitDuringFlush->fault) {
    g_hitDuringFlush->telemetry.RecordFeatureHit(kClose);
    g_hitDuringFlush->fault.emplace(g_hitDuringFlush->skip);
  }
  return createGuid(guid);
}

TEST_F(FeatureHits, HitsRecordedDuringAFlushJoinThoseThatWaitWithoutLosingAny) {
  uint32_t hits = 0;
  for (uint32_t skip = 0;; ++skip) {
    for (int i = 0; i < 2; ++i) {
      Clock().Advance(1s);
      m_telemetry.RecordFeatureHit(kClose);
    }
    hits += 3;
    probe::Fail("qkConf.CommitKey", {.skip = 1, .times = 1});
    CHitDuringFlush during{m_telemetry, skip, std::nullopt};
    bool struck = false;
    {
      g_hitDuringFlush = &during;
      const standin::CImportPatch patch{GetModuleHandleW(nullptr), "CoCreateGuid",
                                        RecordAHitThenRunOut};
      EXPECT_HRESULT_FAILED(m_telemetry.FlushFeatureHits()) << skip;
      struck = during.fault && during.fault->HasStruck();
      during.fault.reset();
      g_hitDuringFlush = nullptr;
    }
    EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_OK) << skip;
    EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), hits) << skip;
    EXPECT_EQ(StoredTimes().size(), hits) << skip;
    EXPECT_EQ(Settings().Qword(kCloseKey, L"zzz"), GetUtcMilliseconds()) << skip;
    EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_FALSE) << skip;
    if (!struck) {
      EXPECT_GT(skip, 2U) << "the flush has allocations to fail until the two join";
      break;
    }
  }
}

}  // namespace
}  // namespace vo
