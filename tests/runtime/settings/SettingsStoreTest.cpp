#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class SettingsStoreTest : public ProductTest {
 protected:
  CSettingsStore m_store;
};

TEST_F(SettingsStoreTest, ChangesAreTheKeysOwnUntilItIsCommitted) {
  Settings().SetDword(L"A", L"old", 1);
  CSettingsKey key;
  ASSERT_EQ(m_store.OpenKey(L"A", key), kFrameworkOk);
  key.SetDword(L"new", 2);
  key.DeleteValue(L"old");
  std::vector<std::wstring> names;
  EXPECT_EQ(key.GetValueNames(names), kFrameworkOk);
  EXPECT_THAT(names, ElementsAre(L"new"));
  EXPECT_THAT(Settings().ValueNames(L"A"), ElementsAre(L"old"));
  EXPECT_EQ(key.Commit(), kFrameworkOk);
  EXPECT_THAT(Settings().ValueNames(L"A"), ElementsAre(L"new"));
}

TEST_F(SettingsStoreTest, AFailedReadLeavesTheDefault) {
  Settings().Set(L"A", L"short", standin::Bytes(4));
  Settings().Set(L"A", L"long", standin::Bytes(9));
  Settings().SetDword(L"A", L"number", 1);
  UnixTime time = 7;
  std::wstring text = L"default";
  for (const wchar_t* name : {L"short", L"long", L"number"}) {
    EXPECT_EQ(m_store.GetTime(L"A", name, time), kSettingsTypeMismatch);
    EXPECT_EQ(m_store.GetString(L"A", name, text), kSettingsTypeMismatch);
  }
  EXPECT_EQ(m_store.GetTime(L"A", L"missing", time), kSettingsValueMissing);
  EXPECT_EQ(m_store.GetString(L"missing", L"number", text), kSettingsValueMissing);
  EXPECT_EQ(CSettingsKey{}.GetString(L"number", text), kFrameworkNoInterface);
  EXPECT_EQ(time, 7);
  EXPECT_EQ(text, L"default");
}

TEST_F(SettingsStoreTest, TextsOfAnyLengthAreReadWhole) {
  for (const size_t length : {0, 259, 260, 5000}) {
    const std::wstring written(length, L'x');
    ASSERT_EQ(m_store.WriteString(L"A", L"text", written), kFrameworkOk);
    std::wstring read = L"preset";
    EXPECT_EQ(m_store.GetString(L"A", L"text", read), kFrameworkOk);
    EXPECT_EQ(read, written);
  }
}

TEST_F(SettingsStoreTest, EachFailedStepOfAWriteIsTheAnswer) {
  for (const char* step :
       {"qkConf.CreateManager", "qkConf.CreateKey", "qkConf.SetBinary", "qkConf.CommitKey"}) {
    probe::Fail(step, {.result = kSettingsDiskFull, .times = 1});
    EXPECT_EQ(m_store.WriteTime(L"A", L"time", 5), kSettingsDiskFull) << step;
    EXPECT_FALSE(Settings().HasKey(L"A")) << step;
  }
  EXPECT_EQ(m_store.WriteTime(L"A", L"time", 5), kFrameworkOk);
  EXPECT_EQ(Settings().Time(L"A", L"time"), 5);
  EXPECT_EQ(probe::CallCount("qkConf.CreateManager"), 2U);
}

TEST_F(SettingsStoreTest, TheProductConfigurationIsOnlyRead) {
  Settings().SetString(L"QVO\\A", L"link", L"https://a.example/");
  std::wstring text;
  EXPECT_EQ(ReadConfigurationString(L"QVO\\A", L"link", text), S_OK);
  EXPECT_EQ(text, L"https://a.example/");
  EXPECT_EQ(ReadConfigurationString(L"QVO\\A", L"missing", text), kSettingsValueMissing);
  EXPECT_EQ(ReadConfigurationString(L"QVO\\Missing", L"link", text), kSettingsValueMissing);

  CSettingsKey key;
  ASSERT_HRESULT_SUCCEEDED(OpenConfigurationKey(L"QVO\\A", key));
  EXPECT_EQ(key.SetDword(L"x", 1), kFrameworkAccessDenied);
  probe::Fail("qkBase.CreateObject", {.result = kFrameworkAccessDenied});
  EXPECT_EQ(OpenConfigurationKey(L"QVO\\A", key), E_ACCESSDENIED);
  probe::Fail("qkBase.GetObjectCreationService");
  EXPECT_EQ(OpenConfigurationKey(L"QVO\\A", key), E_OUTOFMEMORY);
  EXPECT_FALSE(key);
}

TEST_F(SettingsStoreTest, TheServiceIsReachableWhenItsDeviceOpens) {
  EXPECT_TRUE(IsSettingsServiceReachable());
  probe::Fail("qkBase.GetSettingsServiceInstanceId", {.times = 1});
  EXPECT_FALSE(IsSettingsServiceReachable());
  probe::SetKnob("qkBase.SettingsService", 0);
  EXPECT_FALSE(IsSettingsServiceReachable());
}

}  // namespace
}  // namespace vo
