#include "runtime/telemetry/TelemetryHelper.h"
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

TEST_F(FeatureHits, AKeyThatCannotBeCreatedIsSkippedAndTheFirstFailureAnswered) {
  m_telemetry.RecordFeatureHit(kClose);
  m_telemetry.RecordFeatureHit(L"kvntlb_closeX");
  probe::Fail("qkConf.CreateKey", {.result = kSettingsDiskFull, .times = 1});
  probe::Fail("qkConf.SetString", {.result = kFrameworkAccessDenied});
  EXPECT_EQ(m_telemetry.FlushFeatureHits(), HRESULT_FROM_WIN32(ERROR_DISK_FULL));

  EXPECT_EQ(Settings().Dword(kCloseKey, L"hits"), std::nullopt);
  EXPECT_THAT(StoredTimes(), ElementsAre(1'500'000'000'000U));
  EXPECT_EQ(Settings().Dword(L"WQN\\Support\\Telemetry\\Keyvane\\kvntlb_closeX", L"hits"), 1U);
}

TEST_F(FeatureHits, NoFailedStepPassesForSuccessAndItsHitsAreDropped) {
  for (const char* operation : {"qkSigChk.Verify", "qkConf.SetString", "qkConf.SetDword",
                                "qkConf.SetQword", "qkConf.CommitKey"}) {
    m_telemetry.RecordFeatureHit(kClose);
    probe::Fail(operation, {.times = 1});
    EXPECT_HRESULT_FAILED(m_telemetry.FlushFeatureHits()) << operation;
    EXPECT_EQ(m_telemetry.FlushFeatureHits(), S_FALSE) << operation;
  }
}

}  // namespace
}  // namespace vo
