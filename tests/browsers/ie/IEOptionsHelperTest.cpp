#include <tuple>

#include "browsers/ie/IEOptionsHelper.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

class IEOptionsHelperTest : public ProductTest {
 protected:
  using Version = std::tuple<HRESULT, uint32_t, uint32_t>;

  static void SetVersion(const wchar_t* name, const wchar_t* text) {
    CRegistryKey key;
    ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\Internet Explorer)",
                         KEY_WRITE | KEY_WOW64_32KEY),
              ERROR_SUCCESS);
    ASSERT_EQ(key.SetString(name, text), ERROR_SUCCESS);
  }

  static Version Ask(CIEOptionsHelper&& helper) {
    uint32_t major = 99;
    uint32_t minor = 99;
    const HRESULT result = helper.GetIEVersion(major, minor);
    return {result, major, minor};
  }
};

TEST_F(IEOptionsHelperTest, ReadsTheVersionOnceAndPrefersTheServiceVersion) {
  EXPECT_EQ(Ask({}), Version(E_FAIL, 0, 0));
  SetVersion(L"Version", L"9.11.9600.16428");
  CIEOptionsHelper early;
  EXPECT_TRUE(early.IsNewTabPageShowOn());

  const std::pair<const wchar_t*, Version> cases[] = {
      {L"11.0.9600.16428", {S_OK, 11, 0}},
      {L"10b.2", {S_OK, 10, 2}},
      {L"11", {E_FAIL, 11, 0}},
      {L"11.", {E_FAIL, 11, 0}},
  };
  for (const auto& [text, version] : cases) {
    SetVersion(L"svcVersion", text);
    EXPECT_EQ(Ask({}), version);
  }
  EXPECT_EQ(Ask(std::move(early)), Version(S_OK, 9, 11));
}

TEST_F(IEOptionsHelperTest, TheNewTabSettingCountsFromVersion7) {
  const CRegistryKey key =
      TestKey(HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\TabbedBrowsing)");
  const std::tuple<const wchar_t*, DWORD, bool> cases[] = {
      {L"6.0", 0, true}, {L"7.0", 0, false}, {L"7.0", 1, true}, {L"11.0", 2, false}};
  for (const auto& [version, show, on] : cases) {
    SetVersion(L"Version", version);
    ASSERT_EQ(key.SetDword(L"NewTabPageShow", show), ERROR_SUCCESS);
    EXPECT_EQ(CIEOptionsHelper{}.IsNewTabPageShowOn(), on) << version << " " << show;
  }
  ASSERT_EQ(RegDeleteValueW(key.Get(), L"NewTabPageShow"), ERROR_SUCCESS);
  EXPECT_TRUE(CIEOptionsHelper{}.IsNewTabPageShowOn());
}

}  // namespace
}  // namespace vo
