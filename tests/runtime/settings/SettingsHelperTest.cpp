#include "runtime/settings/SettingsHelper.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class SettingsHelperTest : public ProductTest {
 protected:
  SettingsHelperTest() { EXPECT_EQ(m_helper.Initialize(), S_OK); }

  CSettingsHelper m_helper;
};

TEST_F(SettingsHelperTest, TheSharedHelperLivesWhileAShareIsHeld) {
  const uint32_t others = LiveObjectCount();
  SharedSettingsHelper first = AcquireSharedSettingsHelper();
  SharedSettingsHelper second = AcquireSharedSettingsHelper();
  ASSERT_EQ(first.Get(), second.Get());
  ASSERT_EQ(first.Get()->Initialize(), S_OK);
  first.Reset();
  EXPECT_EQ(second.Get()->SetDword(L"A", L"x", 1), S_OK);
  second.Reset();
  EXPECT_EQ(LiveObjectCount(), others);
  EXPECT_EQ(AcquireSharedSettingsHelper().Get()->SetDword(L"A", L"x", 2), E_FAIL) << "a fresh one";
}

TEST_F(SettingsHelperTest, InitializationIsTriedUntilItSucceedsOnce) {
  CSettingsHelper helper;
  probe::Fail("qkConf.CreateManager", {.times = 1});
  EXPECT_EQ(helper.Initialize(), E_FAIL);
  uint32_t value = 0;
  EXPECT_EQ(helper.GetDword(L"A", L"x", value), E_FAIL);
  EXPECT_EQ(helper.DeleteKey(L"A"), E_FAIL);
  EXPECT_EQ(helper.UnadviseChange(1), E_FAIL);
  EXPECT_EQ(helper.RemoveKey(L"A"), S_FALSE);
  EXPECT_EQ(helper.CommitKey({}), S_FALSE);

  probe::Fail("qkConf.AttachUser");
  probe::Fail("qkConf.RegisterUser");
  EXPECT_EQ(helper.Initialize(), S_OK) << "an unknown user is only a warning";
  probe::Fail("qkConf.");
  EXPECT_EQ(helper.Initialize(), S_OK);
}

TEST_F(SettingsHelperTest, AMissingKeyHasAnAnswerOfItsOwnForEachRead) {
  uint32_t value = 7;
  std::wstring text = L"preset";
  std::vector<std::wstring> names;
  bool exists = true;
  EXPECT_EQ(m_helper.GetDword(L"A", L"x", value), S_FALSE);
  EXPECT_EQ(m_helper.GetString(L"A", L"x", text), E_FAIL);
  EXPECT_EQ(m_helper.EnumValueNames(L"A", names), E_FAIL);
  EXPECT_EQ(m_helper.ValueExists(L"A", L"x", exists), E_OUTOFMEMORY);
  EXPECT_FALSE(exists);

  Settings().CreateKey(L"A");
  EXPECT_EQ(m_helper.GetDword(L"A", L"x", value), E_FAIL);
  EXPECT_EQ(m_helper.GetString(L"A", L"x", text), E_FAIL);
  EXPECT_EQ(m_helper.EnumValueNames(L"A", names), S_OK);
  EXPECT_EQ(value, 7U);
  EXPECT_EQ(text, L"preset");
  EXPECT_THAT(names, IsEmpty());
}

TEST_F(SettingsHelperTest, AValueOfAnotherTypeIsNotRead) {
  Settings().SetDword(L"A", L"number", 1);
  Settings().SetString(L"A", L"text", L"1");
  uint32_t value = 7;
  std::wstring text = L"preset";
  EXPECT_EQ(m_helper.GetString(L"A", L"number", text), E_FAIL);
  EXPECT_EQ(m_helper.GetDword(L"A", L"text", value), E_FAIL);
  EXPECT_EQ(text, L"preset");
  EXPECT_EQ(value, 7U);
}

TEST_F(SettingsHelperTest, AKeyThatDoesNotOpenIsAFailureAndNoMissingKey) {
  Settings().SetDword(L"A", L"x", 1);
  probe::Fail("qkConf.OpenKey", {.result = kSettingsFileCorrupt});
  uint32_t value = 7;
  std::wstring text = L"preset";
  bool exists = true;
  EXPECT_EQ(m_helper.GetDword(L"A", L"x", value), E_FAIL);
  EXPECT_EQ(m_helper.GetString(L"A", L"x", text), E_FAIL);
  EXPECT_EQ(m_helper.ValueExists(L"A", L"x", exists), E_FAIL);
  CSettingsKey key;
  EXPECT_EQ(m_helper.OpenKey(KeyScope::kMachine, L"A", key), E_FAIL);
  EXPECT_EQ(value, 7U);
  EXPECT_EQ(text, L"preset");
  EXPECT_FALSE(exists || key);
}

TEST_F(SettingsHelperTest, ValueExistsTriesEachType) {
  Settings().SetString(L"A", L"text", L"");
  Settings().SetDword(L"A", L"dword", 0);
  Settings().SetTime(L"A", L"binary", 0);
  Settings().Set(L"A", L"qword", uint64_t{0});
  const struct {
    const wchar_t* name;
    HRESULT result;
    bool exists;
  } cases[] = {{L"text", S_OK, true},
               {L"dword", S_OK, true},
               {L"binary", S_OK, true},
               {L"missing", S_OK, false},
               {L"qword", E_FAIL, false}};
  for (const auto& expected : cases) {
    bool exists = !expected.exists;
    EXPECT_EQ(m_helper.ValueExists(L"A", expected.name, exists), expected.result) << expected.name;
    EXPECT_EQ(exists, expected.exists) << expected.name;
  }
}

TEST_F(SettingsHelperTest, AWriteCreatesItsKeyAndCommits) {
  EXPECT_EQ(m_helper.SetDword(L"A", L"x", 5), S_OK);
  EXPECT_THAT(probe::TakeRecords("commit"), ElementsAre(L"A", L"A"));
  EXPECT_EQ(m_helper.SetString(L"A", L"y", L""), S_OK);
  EXPECT_THAT(probe::TakeRecords("commit"), ElementsAre(L"A"));
  EXPECT_EQ(Settings().Dword(L"A", L"x"), 5U);
  std::wstring text = L"preset";
  EXPECT_EQ(m_helper.GetString(L"A", L"y", text), S_OK);
  EXPECT_EQ(text, L"");

  for (const char* step : {"qkConf.SetDword", "qkConf.CommitKey"}) {
    probe::Fail(step, {.result = kSettingsDiskFull, .times = 1});
    EXPECT_EQ(m_helper.SetDword(L"A", L"x", 6), E_FAIL) << step;
  }
  probe::Fail("qkConf.CreateKey");
  EXPECT_EQ(m_helper.SetDword(L"B", L"x", 6), E_FAIL);
  probe::Fail("qkConf.OpenKey", {.times = 1});
  EXPECT_EQ(m_helper.SetDword(L"A", L"x", 7), S_OK) << "the key is opened once more";
}

TEST_F(SettingsHelperTest, AListOfNamesIsWholeOrAFailure) {
  const std::vector<std::wstring> all = {L"the first of two names", L"the second of two names"};
  for (const std::wstring& name : all) Settings().SetDword(L"A", name, 0);
  for (const char* step :
       {"qkConf.OpenKey", "qkConf.EnumValues", "qkConf.GetCount", "qkConf.GetName"}) {
    probe::Fail(step, {.times = 1});
    std::vector<std::wstring> names;
    EXPECT_EQ(m_helper.EnumValueNames(L"A", names), E_FAIL) << step;
  }
  for (uint32_t skip = 0;; ++skip) {
    std::vector<std::wstring> names;
    std::optional<CAllocationFault> fault{skip};
    const HRESULT result = m_helper.EnumValueNames(L"A", names);
    const bool struck = fault->HasStruck();
    fault.reset();
    EXPECT_EQ(result, struck ? E_OUTOFMEMORY : S_OK) << skip;
    if (struck) continue;
    EXPECT_EQ(names, all);
    EXPECT_GT(skip, 0U);
    break;
  }
}

TEST_F(SettingsHelperTest, UserKeysStandApartAndKeysGoWithAllBelowThem) {
  CSettingsKey key;
  ASSERT_EQ(m_helper.CreateKey(KeyScope::kUser, L"A", key), S_OK);
  EXPECT_EQ(m_helper.OpenKey(KeyScope::kUser, L"A", key), S_OK);
  EXPECT_EQ(m_helper.OpenKey(KeyScope::kMachine, L"A", key), S_FALSE);
  EXPECT_FALSE(key);

  Settings().CreateKey(L"A\\B");
  Settings().CreateKey(L"AB");
  EXPECT_EQ(m_helper.DeleteKey(L"A"), S_OK);
  EXPECT_EQ(m_helper.DeleteKey(L"A\\B"), E_FAIL);
  EXPECT_EQ(m_helper.RemoveKey(L"AB"), kFrameworkOk);
  EXPECT_EQ(m_helper.RemoveKey(L"AB"), kSettingsValueMissing);
}

struct CCountingSink final : CObject<IQkSettingsChangeSink> {
  void OnSettingsChanged(IQkSettingsNotification*) noexcept override { ++calls; }
  int calls = 0;
};

TEST_F(SettingsHelperTest, ASinkHearsOfItsKeyUntilItsCookieIsGivenBack) {
  const auto sink = MakeObject<CCountingSink>();
  uint32_t cookie = kNoSettingsCookie;
  ASSERT_EQ(m_helper.AdviseChange(L"A", sink.Get(), cookie), S_OK);
  Settings().SetDword(L"A", L"x", 1);
  Settings().SetDword(L"B", L"x", 1);
  EXPECT_EQ(m_helper.UnadviseChange(cookie), S_OK);
  Settings().SetDword(L"A", L"x", 2);
  EXPECT_EQ(sink->calls, 1);
  EXPECT_EQ(m_helper.UnadviseChange(cookie), E_FAIL);
}

}  // namespace
}  // namespace vo
