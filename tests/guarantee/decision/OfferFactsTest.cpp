#include <thread>

#include "browsers/chrome/ExtensionIds.h"
#include "guarantee/decision/ExtensionState.h"
#include "tests/guarantee/GuaranteeTest.h"

namespace vo {
namespace {

using OfferFacts = WithGuarantee<HostTest>;

TEST_F(OfferFacts, EachSwitchAloneMakesTheBrowserIneligible) {
  const auto isEligible = [](BrowserType browser = kBrowserTypeChrome) {
    bool eligible = true;
    EXPECT_EQ(CBGXHelper::IsOfferEligible(browser, eligible), S_OK);
    return eligible;
  };
  const auto opened = [] {
    return probe::CallCount("qkConf.OpenKey") + probe::CallCount("qkConf.OpenConfigurationKey");
  };
  const uint32_t before = opened();
  EXPECT_FALSE(isEligible(kBrowserTypeIE));
  EXPECT_FALSE(isEligible(kBrowserTypeFirefox));
  EXPECT_EQ(opened(), before) << "another browser reads nothing";
  EXPECT_TRUE(isEligible());
  EXPECT_GT(opened(), before);

  constexpr const wchar_t* kOptions = L"Dynamic\\QVO\\Settings\\InstOps";
  const struct {
    const wchar_t* key;
    const wchar_t* name;
    uint32_t off;
    bool whenMissing;
  } switches[] = {
      {kConfigurationKey, L"Enabled", 0, true},
      {kOptions, L"Disable BGX Feature", 1, true},
      {kOptions, L"ShowSearchOfferPopup2Of2", 0, false},
      {L"Dynamic\\QVO\\Settings\\SafeBrowse\\SafeBrowse", L"Enabled", 0, false},
  };
  for (const auto& [key, name, off, whenMissing] : switches) {
    SCOPED_TRACE(key);
    Settings().SetDword(key, name, off);
    EXPECT_FALSE(isEligible());
    EXPECT_EQ(m_control->EvaluateOffer(false), kBGXShowNothing);
    Settings().DeleteValue(key, name);
    EXPECT_EQ(isEligible(), whenMissing);
    Settings().SetString(key, name, L"unreadable");
    EXPECT_FALSE(isEligible());
    Settings().SetDword(key, name, 2);
    EXPECT_TRUE(isEligible());
  }

  for (const auto& [locale, eligible] :
       {std::pair{"EN_us", true}, {"en-US", false}, {"en", false}}) {
    Chrome().WriteExtensions({}, locale);
    EXPECT_EQ(isEligible(), eligible) << locale;
  }
}

TEST_F(OfferFacts, ChromesPreferencesStandInForWhatTheHostCannotTellOfTheExtension) {
  const auto state = [&] { return GetExtensionState(UIHost(), kBrowserTypeChrome); };
  EXPECT_EQ(state(), kBGXExtBoth);
  probe::SetKnob("host.ExtensionEnabled", 0);
  EXPECT_EQ(state(), kBGXExtOne);
  EXPECT_EQ(m_control->EvaluateOffer(true), kBGXOfferPageEligible);
  Chrome().WriteExtensions({{kSafeSearchExtensionId, false}, {kSecondSafeSearchExtensionId}});
  SetExtensionSetUp(false);
  EXPECT_EQ(state(), kBGXExtNone);

  Host().Services().Remove<IBGXBrowserExtension>();
  EXPECT_FALSE(IsBGXGuaranteeAvailable(UIHost()));
  EXPECT_EQ(state(), kBGXExtOne);
  Chrome().WriteExtensions({{kSafeSearchExtensionId, false}});
  EXPECT_EQ(state(), kBGXExtNone);
}

TEST_F(OfferFacts, TheConfiguredBlacklistAndAnUnreadableReminderHoldBackOnlyTheAutomaticOffer) {
  Settings().SetString(kValuesKey, L"BGX_Offer_LastReminderTime_Chrome", L"soon");
  EXPECT_EQ(m_control->EvaluateOffer(true), kBGXShowNothing);
  Settings().DeleteKey(kValuesKey);
  EXPECT_EQ(m_control->EvaluateOffer(true), kBGXOfferPageEligible);

  Settings().SetString(L"QVO\\BGX\\BGX_BlacklistedDomains", L"www.shop.example", L"");
  Restart();
  EXPECT_EQ(m_control->EvaluateOffer(true), kBGXShowNothing);
  EXPECT_EQ(m_control->EvaluateOffer(false), kBGXOfferPageEligible);
  probe::Fail("host.GetLocationUrl");
  const auto notSplit = testing::Contains(testing::HasSubstr(L"address does not split"));
  EXPECT_EQ(m_control->EvaluateOffer(false), kBGXOfferPageEligible);
  EXPECT_THAT(Traces(), testing::Not(notSplit)) << "a click does not ask the blacklist";
  EXPECT_EQ(m_control->EvaluateOffer(true), kBGXOfferPageEligible);
  EXPECT_THAT(Traces(), notSplit);
  probe::ClearFaults();

  Settings().DeleteKey(L"QVO\\BGX\\BGX_BlacklistedDomains");
  Restart();
  EXPECT_EQ(m_control->EvaluateOffer(true), kBGXOfferPageEligible);
}

TEST_F(OfferFacts, OffersPutOffAtOnceInOneWindowAreEachCounted) {
  ComPtr<CBGXStateMgr> stateMgr;
  ASSERT_EQ(CBGXStateMgr::CreateInstance(
                stateMgr, {Window().Id(), UIHost(), &Window().Toolbar(), &Window().Browser()}),
            S_OK);
  constexpr uint32_t kEach = 40;
  const auto postpone = [&] {
    for (uint32_t i = 0; i < kEach; ++i) {
      EXPECT_EQ(stateMgr->PostponeOffer(kSafeSearchOfferValues), S_OK);
    }
  };
  std::thread other{postpone};
  postpone();
  other.join();
  EXPECT_EQ(Settings().Dword(kValuesKey, L"BGX_Offer_SS_Remind_Me_Later_clicked_count"), 2 * kEach);
  stateMgr->Unsubscribe();
}

}  // namespace
}  // namespace vo
