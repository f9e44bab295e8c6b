#include <thread>

#include "runtime/telemetry/StatisticsStore.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

constexpr wchar_t kKey[] = L"Dynamic\\QVO\\Settings\\Statistics";
constexpr wchar_t kCounter[] = L"SitesProtected";

class StatisticsStore : public ProductTest {
 protected:
  ComPtr<CStatisticsStore> m_store = GetStatisticsStore();
};

TEST_F(StatisticsStore, AMissingCounterIsCreatedWithTheCallersNumber) {
  Settings().DeleteKey(kKey);
  uint32_t value = 7;
  EXPECT_EQ(m_store->ReadCounter(kCounter, value), S_OK);
  EXPECT_EQ(value, 7U);
  EXPECT_EQ(Settings().Dword(kKey, kCounter), 7U);

  EXPECT_EQ(m_store->IncrementCounter(kCounter), S_OK);
  EXPECT_EQ(m_store->IncrementCounter(L"Suspicious"), S_OK);
  EXPECT_EQ(Settings().Dword(kKey, kCounter), 8U);
  EXPECT_EQ(Settings().Dword(kKey, L"Suspicious"), 1U);
}

TEST_F(StatisticsStore, AFailedIncrementLeavesTheCounterAsItWas) {
  Settings().SetDword(kKey, kCounter, 41);
  for (const char* operation :
       {"qkConf.OpenKey", "qkConf.GetDword", "qkConf.SetDword", "qkConf.CommitKey"}) {
    probe::Fail(operation, {.result = kSettingsDiskFull, .times = 1});
    EXPECT_EQ(m_store->IncrementCounter(kCounter), E_FAIL) << operation;
    EXPECT_EQ(Settings().Dword(kKey, kCounter), 41U) << operation;
  }
  Settings().SetString(kKey, L"Suspicious", L"many");
  EXPECT_EQ(m_store->IncrementCounter(L"Suspicious"), E_FAIL);
  EXPECT_EQ(Settings().String(kKey, L"Suspicious"), L"many");

  EXPECT_EQ(m_store->IncrementCounter(nullptr), E_INVALIDARG);
  EXPECT_EQ(m_store->WriteCounter(nullptr, 1), E_INVALIDARG);
}

TEST_F(StatisticsStore, WithoutASettingsManagerThereIsNoStoreOrOneThatFails) {
  m_store.Reset();
  probe::Fail("qkBase.CreateFromFile");
  EXPECT_FALSE(GetStatisticsStore());

  probe::Fail("qkBase.CreateFromFile", {.result = kFrameworkFalse});
  m_store = GetStatisticsStore();
  ASSERT_TRUE(m_store);
  uint32_t value = 0;
  EXPECT_EQ(m_store->ReadCounter(kCounter, value), E_FAIL);
  EXPECT_EQ(m_store->WriteCounter(kCounter, 1), E_FAIL);
}

TEST_F(StatisticsStore, WindowsThatCountAtOnceLoseNothing) {
  const auto count = [] {
    for (int i = 0; i < 25; ++i) EXPECT_EQ(GetStatisticsStore()->IncrementCounter(kCounter), S_OK);
  };
  {
    const std::jthread windows[] = {std::jthread{count}, std::jthread{count}, std::jthread{count}};
  }
  EXPECT_EQ(Settings().Dword(kKey, kCounter), 75U);
}

}  // namespace
}  // namespace vo
