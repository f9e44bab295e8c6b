#include "controller/offers/DefaultsState.h"
#include "tests/controller/offers/FirstRunParts.h"
#include "tests/support/HostTest.h"
#include "tests/support/Offers.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

using testing::EndsWith;

// The set-up as the portal forces it. The scenarios show what a window does by itself.
class FirstRunSetupTest : public HostTest {
 protected:
  FirstRunSetupTest() { Clock().SetTime(NoonOf({2024, 3, 5})); }

  HRESULT Force() { return m_parts.setup.SetupSearchProvider(/*forced=*/true); }
  std::optional<uint32_t> Stored(const wchar_t* name) const {
    return Settings().Dword(m_user.toolbar, name);
  }

  const OfferUser m_user;
  CFirstRunParts m_parts{Window(), UIHost()};
};

TEST_F(FirstRunSetupTest, ForceAddsTheProviderWhateverTheSettingsAndTheCountry) {
  const CUserLocale locale{0x0419, 203};
  Settings().SetDword(m_user.toolbar, L"AddSearchProvider_IE_11.0", 0);
  Settings().SetString(m_user.search, L"BornDate_IE", L"2020-01-09");
  EXPECT_EQ(m_parts.setup.SetupSearchProvider(/*forced=*/false), E_FAIL);

  EXPECT_EQ(Force(), S_OK);
  EXPECT_EQ(Stored(L"AddSearchProvider"), 0U);
  EXPECT_EQ(Stored(L"EnableSearchBox"), 0U);
  EXPECT_THAT(SearchScopeValue(kOwnScope, L"URL"), EndsWith(L"&doi=2024-03-05&source=onebox"));
  EXPECT_FALSE(IsOwnScopeDefault());
}

TEST_F(FirstRunSetupTest, AProviderThatCouldNotBeAddedIsNotMarked) {
  probe::Fail("qkPipe.SendCommand");
  EXPECT_TRUE(FAILED(Force()));
  EXPECT_FALSE(Stored(L"AddSearchProvider_IE_11.0"));
}

TEST_F(FirstRunSetupTest, InternetExplorer6IsLeftAlone) {
  Host().Profile().majorVersion = 6;
  (void)probe::TakeRecords("commit");
  EXPECT_EQ(Force(), S_FALSE);
  EXPECT_THAT(probe::Records("commit"), IsEmpty());
}

TEST_F(FirstRunSetupTest, OnlyThePartnersEditionOverrulesADisabledSearchBox) {
  Settings().SetDword(m_user.toolbar, L"AddSearchProvider", 0);
  Settings().SetDword(m_user.toolbar, L"EnableSearchBox", 0);
  const auto isEnabled = [&] {
    EXPECT_EQ(Force(), S_OK);
    EXPECT_EQ(Stored(L"AddSearchProvider"), Stored(L"EnableSearchBox"));
    EXPECT_EQ(Stored(L"EnableSearchBox") == 1U, m_parts.searchBox.IsEnabled());
    return m_parts.searchBox.IsEnabled();
  };
  EXPECT_FALSE(isEnabled());
  MakePartnerEdition();
  Settings().SetDword(kInstallOptions, L"DisableWebwardSearchbox", 1);
  EXPECT_FALSE(isEnabled());
  Settings().SetDword(kInstallOptions, L"DisableWebwardSearchbox", 0);
  EXPECT_TRUE(isEnabled());
}

class DefaultsStateTest : public ProductTest {
 protected:
  std::pair<uint32_t, uint32_t> Masks() const {
    return {Settings().Dword(m_user.search, L"IsTalvorSafeSearchDefault").value_or(99),
            Settings().Dword(m_user.homePage, L"IsTalvorHomePageDefault").value_or(99)};
  }

  const OfferUser m_user;
};

TEST_F(DefaultsStateTest, EachBrowserChangesItsOwnBit) {
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeIE, {true, true}), S_OK);
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeChrome, {true, true}), S_OK);
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeIE, {false, true}), S_OK);
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeFirefox, {false, false}), E_FAIL);
  EXPECT_EQ(Masks(), std::pair(2U, 3U));
}

TEST_F(DefaultsStateTest, AFailedWriteIsAFailureAndAMissingRecordStopsBoth) {
  probe::Fail("qkConf.CommitKey", {.times = 1});
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeIE, {true, true}), E_FAIL);
  EXPECT_EQ(Masks(), std::pair(0U, 1U));

  Settings().DeleteValue(m_user.search, L"IsTalvorSafeSearchDefault");
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeIE, {true, false}), E_FAIL);
  EXPECT_EQ(Masks(), std::pair(99U, 1U));

  // Without the key there is no record to keep, and the home page's is kept all the same.
  Settings().DeleteKey(m_user.search);
  EXPECT_EQ(WriteDefaultsState(kBrowserTypeIE, {true, false}), S_OK);
  EXPECT_EQ(Masks(), std::pair(99U, 0U));
}

TEST(ConfiguredHomePage, IsFoundWithoutItsSchemeAndInAnyCase) {
  EXPECT_TRUE(MatchesConfiguredHomePage(L"http://A.example/x", L"https://www.a.example/X/y"));
  EXPECT_FALSE(MatchesConfiguredHomePage(L"http://a.example/x", L"https://a.example/"));
  EXPECT_FALSE(MatchesConfiguredHomePage(L"https://", L"https://a.example/"));
}

}  // namespace
}  // namespace vo
