// The stand-in store's promises about its file.

#include "runtime/loading/Components.h"
#include "runtime/settings/SettingsStore.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class StoreFileTest : public ProductTest {
 protected:
  // The file as another process, or the next one, sees it.
  ComPtr<IQkSettingsManager> OpenFile() const {
    ComPtr<IQkSettingsManager> manager;
    EXPECT_EQ(CreateComponentObject({ComponentFolder::kShared, kSettingsLibrary},
                                    CLSID_QkSettingsFileManager, manager),
              kFrameworkOk);
    EXPECT_EQ(Query<IQkSettingsFile>(manager)->OpenDatabase(m_file.c_str(), {}), kFrameworkOk);
    return manager;
  }

  std::string FileBytes() const {
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(m_file, bytes), S_OK);
    return bytes;
  }

  const std::wstring m_file = m_sandbox.Layout().SettingsFile();
  CSettingsStore m_store;
};

TEST_F(StoreFileTest, EveryTypeSurvivesARestartAndAHalfWrittenDraft) {
  CSettingsKey key;
  ASSERT_EQ(m_store.CreateKey(L"A\\B", key), kFrameworkOk);
  key.SetDword(L"dword", 0xFFFFFFFF);
  key.SetString(L"text", L"\u20AC \"\\");
  key.SetTime(L"time", kNever);
  key.Get()->SetQword(L"qword", 1ULL << 63);
  ASSERT_EQ(key.Commit(), kFrameworkOk);
  WriteTestFile(m_file + L".new", R"({"A\\B": {"dw)");

  ASSERT_EQ(CSettingsStore{OpenFile()}.OpenKey(L"a\\b", key), kFrameworkOk);
  std::wstring text;
  UnixTime time = 0;
  key.GetString(L"TEXT", text);
  key.GetTime(L"time", time);
  EXPECT_EQ(key.DwordOr(L"dword", 0), 0xFFFFFFFF);
  EXPECT_EQ(text, L"\u20AC \"\\");
  EXPECT_EQ(time, kNever);
  ComPtr<IQkSettingsValue> value;
  ASSERT_EQ(key.Get()->GetValue(L"qword", value.Put()), kFrameworkOk);
  EXPECT_EQ(*static_cast<const uint64_t*>(value->GetData()), 1ULL << 63);
}

TEST_F(StoreFileTest, ACommitKeepsWhatAnotherProcessStored) {
  ASSERT_EQ(m_store.WriteDword(L"A", L"ours", 1), kFrameworkOk);
  ASSERT_EQ(CSettingsStore{OpenFile()}.WriteDword(L"A", L"theirs", 2), kFrameworkOk);
  ASSERT_EQ(m_store.WriteDword(L"A", L"ours", 3), kFrameworkOk);
  EXPECT_EQ(CSettingsStore{OpenFile()}.DwordOr(L"A", L"theirs", 0), 2U);
}

TEST_F(StoreFileTest, ADamagedFileIsRefusedAndKept) {
  for (const char* damaged : {"", R"({"A": {"x": 1)", "[]", R"({"A": 1})", R"({"A": {"x": -1}})",
                              R"({"A": {"x": {"binary": "0g"}}})"}) {
    WriteTestFile(m_file, damaged);
    EXPECT_EQ(m_store.WriteDword(L"A", L"x", 1), kSettingsFileCorrupt) << damaged;
    EXPECT_EQ(FileBytes(), damaged);
  }

  WriteTestFile(m_file, "{}");
  CSettingsKey key;
  ASSERT_EQ(m_store.CreateKey(L"A", key), kFrameworkOk);
  WriteTestFile(m_file, "damaged while in use");
  EXPECT_EQ(key.WriteDword(L"x", 1), kSettingsFileCorrupt);
  EXPECT_EQ(FileBytes(), "damaged while in use");
}

TEST_F(StoreFileTest, AFailedCommitStoresNothingAndCanBeTriedAgain) {
  CSettingsKey key;
  ASSERT_EQ(m_store.CreateKey(L"A", key), kFrameworkOk);
  const std::wstring draft = m_file + L".new";
  ASSERT_TRUE(CreateDirectoryW(draft.c_str(), nullptr));
  EXPECT_HRESULT_FAILED(key.WriteDword(L"x", 1));
  EXPECT_FALSE(Settings().HasKey(L"A"));

  ASSERT_TRUE(RemoveDirectoryW(draft.c_str()));
  EXPECT_EQ(key.Commit(), kFrameworkOk);
  EXPECT_EQ(Settings().Dword(L"A", L"x"), 1U);
}

}  // namespace
}  // namespace vo
