#include "browsers/ie/ProtectedDefaults.h"
#include "platform/setup/InternetExplorer.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

class ProtectedDefaultsTest : public ProductTest {
 protected:
  // "|" stands for a terminator.
  static void SetList(const wchar_t* setting, std::wstring list, DWORD type = REG_MULTI_SZ) {
    std::ranges::replace(list, L'|', L'\0');
    const CRegistryKey key =
        TestKey(HKEY_CURRENT_USER, JoinPath(standin::kProtectedDefaultsKey, setting));
    ASSERT_EQ(RegSetValueExW(key.Get(), L"DoNotAskAgain", 0, type,
                             reinterpret_cast<const BYTE*>(list.data()),
                             static_cast<DWORD>(list.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
};

TEST_F(ProtectedDefaultsTest, EachDefaultHasItsOwnKeyAndHost) {
  EXPECT_FALSE(IsValueInProtectedStore(BrowserDefault::kSearchProvider));
  SetList(L"DSP", L"find.partner.example||");
  EXPECT_TRUE(IsValueInProtectedStore(BrowserDefault::kSearchProvider));
  EXPECT_FALSE(IsIEDefaultsProtected());

  SetList(L"DHP", L"find.partner.example||");
  EXPECT_FALSE(IsValueInProtectedStore(BrowserDefault::kHomePage));
  EXPECT_TRUE(IsIEDefaultsProtected());
}

TEST_F(ProtectedDefaultsTest, SearchesTheJoinedStringsOfASoundList) {
  const std::tuple<std::wstring, DWORD, bool> cases[] = {
      {L"a.example|search.talvor.example||", REG_MULTI_SZ, true},
      {L"search.tal|vor.example||", REG_MULTI_SZ, true},
      {L"Search.Talvor.example||", REG_MULTI_SZ, false},
      {L"search.talvor.example|", REG_MULTI_SZ, false},
      {L"search.talvor.example||", REG_BINARY, false},
      {L"search.talvor.example|" + std::wstring(1024, L'x') + L"||", REG_MULTI_SZ, false},
  };
  for (const auto& [list, type, listed] : cases) {
    SetList(L"DHP", list, type);
    EXPECT_EQ(IsValueInProtectedStore(BrowserDefault::kHomePage), listed) << list.c_str();
  }
}

}  // namespace
}  // namespace vo
