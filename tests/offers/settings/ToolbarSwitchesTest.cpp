#include "offers/settings/ToolbarSwitches.h"
#include "platform/setup/UserSettings.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "support/Format.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

using Dwords = std::map<std::wstring, uint32_t>;

class ToolbarSwitches : public ProductTest {
 protected:
  CToolbarSwitches With(BrowserType browser, const Dwords& stored) {
    Settings().DeleteKey(standin::UserSettingsKey());
    Settings().CreateKey(standin::UserSettingsKey());
    for (const auto& [name, value] : stored)
      Settings().SetDword(standin::UserSettingsKey(), name, value);
    return {Open(standin::UserSettingsKey()), browser};
  }

  CSettingsKey Open(const std::wstring& path) const {
    CSettingsKey key;
    EXPECT_HRESULT_SUCCEEDED(m_store.OpenKey(path, key));
    return key;
  }

  // "search share", or as much of it as is on.
  std::wstring Read(CToolbarSwitches switches) const {
    SwitchStates on;
    if (FAILED(switches.Read(Open(kInstallOptionsKey), on))) return L"failed";
    return Format(L"{} {}", on.safeSearch ? L"search" : L"-", on.safeShare ? L"share" : L"-");
  }

  static Dwords Stored() {
    Dwords values;
    for (const auto& [name, value] : Settings().Values(standin::UserSettingsKey())) {
      values[name] = std::get<uint32_t>(value);
    }
    return values;
  }

  CSettingsStore m_store;
};

TEST_F(ToolbarSwitches, ANewUserStartsAsTheInstallerSaid) {
  Settings().SetDword(kInstallOptionsKey, L"SafeShareVisible", 1);
  for (const uint32_t enabled : {1U, 0U}) {
    Settings().SetDword(kInstallOptionsKey, L"DisableSafeShare", 1 - enabled);
    EXPECT_EQ(Read(With(kBrowserTypeChrome, {})), enabled ? L"- share" : L"- -");
    EXPECT_EQ(Stored(), (Dwords{{L"EnabledSafeSearchPerBrowser", 0},
                                {L"ShowSearchBox_Chrome", 0},
                                {L"EnableSafeShare", enabled},
                                {L"ShowSafeShare", enabled},
                                {L"ShowSafeShare_IE", enabled},
                                {L"ShowSafeShare_Chrome", enabled},
                                {L"VisibleSafeSharePerBrowser", 7}}));
  }
}

TEST_F(ToolbarSwitches, ShowTheBrowsersOwnValues) {
  EXPECT_EQ(Read(With(kBrowserTypeIE, {{L"ShowSearchBox_IE", 1}, {L"ShowSafeShare", 1}})),
            L"search share");
  EXPECT_EQ(Stored()[L"ShowSafeShare_IE"], 1U);
  EXPECT_EQ(
      Read(With(kBrowserTypeIE,
                {{L"ShowSearchBox_Chrome", 1}, {L"ShowSafeShare", 0}, {L"ShowSafeShare_IE", 1}})),
      L"- -");
  EXPECT_EQ(Read(With(kBrowserTypeFirefox, {})), L"failed");
}

TEST_F(ToolbarSwitches, AValueThatCannotBeReadIsNeverOverwritten) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"EnabledSafeSearchPerBrowser", L"- share"}, {L"ShowSearchBox_IE", L"- share"},
      {L"ShowSafeShare_IE", L"search -"},           {L"ShowSafeShare", L"failed"},
      {L"VisibleSafeSharePerBrowser", L"failed"},
  };
  for (const auto& [name, expected] : cases) {
    const auto switches = With(kBrowserTypeIE, {{L"ShowSearchBox_IE", 1}, {L"ShowSafeShare", 1}});
    Settings().SetString(standin::UserSettingsKey(), name, L"damaged");
    EXPECT_EQ(Read(switches), expected) << name;
    EXPECT_EQ(Settings().String(standin::UserSettingsKey(), name), L"damaged");
  }
}

TEST_F(ToolbarSwitches, SetOrClearTheBrowsersBitWhateverItWas) {
  const struct {
    BrowserType browser;
    uint32_t before;
    bool on;
    uint32_t after;
  } cases[] = {
      {kBrowserTypeIE, 6, true, 7},      {kBrowserTypeIE, 7, false, 6},
      {kBrowserTypeIE, 0, false, 0},     {kBrowserTypeChrome, 1, true, 5},
      {kBrowserTypeChrome, 7, false, 3}, {kBrowserTypeChrome, 2, false, 2},
  };
  for (const auto& [browser, before, on, after] : cases) {
    const auto switches = With(browser, {{L"EnabledSafeSearchPerBrowser", before},
                                         {L"VisibleSafeSharePerBrowser", before}});
    EXPECT_EQ(switches.SwitchSafeSearch(on), S_OK);
    EXPECT_EQ(switches.SwitchSafeShare(on), S_OK);

    const std::wstring suffix = browser == kBrowserTypeIE ? L"_IE" : L"_Chrome";
    Dwords expected{{L"EnabledSafeSearchPerBrowser", after},
                    {L"VisibleSafeSharePerBrowser", after},
                    {L"ShowSearchBox" + suffix, on},
                    {L"ShowSafeShare" + suffix, on}};
    if (on) expected.insert({{L"ShowSafeShare", 1}, {L"EnableSafeShare", 1}});
    EXPECT_EQ(Stored(), expected);
  }
}

TEST_F(ToolbarSwitches, ASwitchThatFailsStoresNothing) {
  EXPECT_EQ(With(kBrowserTypeFirefox, {}).SwitchSafeSearch(true), E_FAIL);
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_EQ(With(kBrowserTypeIE, {}).SwitchSafeShare(true), E_FAIL);
  EXPECT_THAT(Stored(), IsEmpty());
  probe::Fail("qkConf.SetDword", {.skip = 1});
  EXPECT_EQ(With(kBrowserTypeIE, {}).SwitchSafeSearch(true), E_FAIL);
  EXPECT_THAT(Stored(), IsEmpty());
}

}  // namespace
}  // namespace vo
