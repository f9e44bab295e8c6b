#include "runtime/settings/HVQSettingsHelper.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

using enum CHVQSettingsHelper::IfMissing;
using HVQSettingsHelperTest = ProductTest;

void WriteToBThenA() {
  CHVQSettingsHelper helper;
  helper.OpenKey(L"B", kCreate);
  helper.SetString(L"x", L"b");
  helper.OpenKey(L"A", kCreate);
  helper.SetQword(L"x", kNever);
}

TEST_F(HVQSettingsHelperTest, WritesToOneKeyWaitForTheHelpersEnd) {
  {
    CHVQSettingsHelper helper;
    ASSERT_EQ(helper.OpenKey(L"A", kCreate), S_OK);
    EXPECT_EQ(helper.SetDword(L"x", 1), S_OK);
    ASSERT_EQ(helper.OpenKey(L"Unwritten", kCreate), S_OK);
    ASSERT_EQ(helper.OpenKey(L"A", kFail), S_OK) << "the written key is taken up again";
    ASSERT_EQ(helper.OpenKey(L"a", kFail), S_OK);
    EXPECT_EQ(helper.SetDword(L"y", 2), S_OK);
    uint32_t value = 0;
    EXPECT_EQ(helper.GetDword(L"x", value), S_OK);
    EXPECT_EQ(value, 1U);
    EXPECT_FALSE(Settings().HasKey(L"A"));
  }
  EXPECT_THAT(probe::Records("commit"), ElementsAre(L"flush A"));
  EXPECT_THAT(Settings().ValueNames(L"A"), ElementsAre(L"x", L"y"));
}

TEST_F(HVQSettingsHelperTest, SeveralKeysGoInOneTransactionOrElseOneByOne) {
  WriteToBThenA();
  EXPECT_THAT(probe::TakeRecords("commit"), ElementsAre(L"together A, B"));
  EXPECT_EQ(Settings().Time(L"A", L"x"), kNever);
  EXPECT_EQ(Settings().String(L"B", L"x"), L"b");

  probe::SetKnob("qkConf.Transactions", 0);
  WriteToBThenA();
  EXPECT_THAT(probe::TakeRecords("commit"), ElementsAre(L"flush B", L"flush A"));
}

TEST_F(HVQSettingsHelperTest, AFailedTransactionStepIsReported) {
  const struct {
    const char* step;
    const wchar_t* report;
    bool storesB;
  } cases[] = {{"qkConf.BeginTransaction", L"0x8000020C kind 1", false},
               {"qkConf.CommitTransaction", L"0x8000020C kind 1", false},
               {"qkConf.AddKey", L"0x8000020C kind 1 key A", true}};
  for (const auto& expected : cases) {
    probe::Fail(expected.step, {.result = kSettingsDiskFull, .times = 1});
    WriteToBThenA();
    EXPECT_THAT(probe::TakeRecords("error"), ElementsAre(expected.report));
    EXPECT_FALSE(Settings().HasKey(L"A"));
    EXPECT_EQ(Settings().HasKey(L"B"), expected.storesB);
  }
}

TEST_F(HVQSettingsHelperTest, AKeyThatCannotBeStoredAtTheEndIsReported) {
  probe::Fail("qkConf.CommitKey", {.result = kSettingsDiskFull, .times = 1});
  {
    CHVQSettingsHelper helper;
    ASSERT_EQ(helper.OpenKey(L"A", kCreate), S_OK);
    EXPECT_EQ(helper.SetDword(L"x", 1), S_OK) << "held back";
  }
  EXPECT_THAT(probe::Records("error"), ElementsAre(L"0x8000020C kind 0"));
  EXPECT_FALSE(Settings().HasKey(L"A"));
}

TEST_F(HVQSettingsHelperTest, AnOldStoreIsReportedOnceAndThenUsed) {
  probe::SetKnob("qkConf.Transactions", 0);
  probe::SetKnob("qkConf.Manager3", 0);
  CHVQSettingsHelper helper;
  EXPECT_EQ(helper.OpenKey(L"A", kCreate), E_NOINTERFACE);
  ASSERT_EQ(helper.OpenKey(L"A", kCreate), S_OK);
  EXPECT_EQ(helper.SetDword(L"x", 1), S_OK);
  EXPECT_THAT(probe::Records("commit"), ElementsAre(L"A"));

  probe::Fail("qkConf.CommitKey", {.result = kSettingsDiskFull});
  EXPECT_EQ(helper.SetDword(L"x", 2), HRESULT_FROM_WIN32(ERROR_DISK_FULL));
  EXPECT_THAT(probe::Records("error"), ElementsAre(L"0x00000000 kind 0", L"0x8000020C kind 0"));
}

TEST_F(HVQSettingsHelperTest, AFailedOpenLeavesNoKey) {
  CHVQSettingsHelper helper;
  probe::Fail("qkConf.CreateManager", {.result = kFrameworkAccessDenied, .times = 1});
  EXPECT_EQ(helper.OpenKey(L"A", kFail), E_ACCESSDENIED);
  EXPECT_EQ(helper.OpenKey(L"", kFail), E_INVALIDARG);
  ASSERT_EQ(helper.OpenKey(L"B", kCreate), S_OK);
  EXPECT_EQ(helper.OpenKey(L"A", kFail), kErrorNotFound);
  EXPECT_EQ(helper.LastResult(), kSettingsValueMissing);
  EXPECT_EQ(helper.SetDword(L"x", 1), E_NOINTERFACE);

  probe::Fail("qkConf.CreateKey");
  EXPECT_EQ(helper.OpenKey(L"A", kCreate), E_FAIL);
  EXPECT_THAT(probe::Records("error"), ElementsAre(L"0x80004005 kind 0"));

  Settings().SetString(L"A", L"x", L"text");
  ASSERT_EQ(helper.OpenKey(L"A", kFail), S_OK);
  uint32_t value = 0;
  EXPECT_EQ(helper.GetDword(L"x", value), TYPE_E_TYPEMISMATCH);
}

}  // namespace
}  // namespace vo
