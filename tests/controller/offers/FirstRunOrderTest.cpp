#include "support/Text.h"
#include "tests/controller/offers/FirstRunParts.h"
#include "tests/controller/toolbar/ToolbarTest.h"
#include "tests/support/Offers.h"

namespace vo {
namespace {

// The set-up as the portal forces it, in a window with its toolbar.
class FirstRunOrder : public ToolbarTest {
 protected:
  FirstRunOrder() {
    Start();
    m_parts.window.toolbar = m_toolbar;
  }

  // The settings keys that were committed and the browser's settings that were changed, in order.
  std::vector<std::wstring> TakeEffects() const {
    std::vector<std::wstring> effects;
    for (const auto& [topic, text] :
         probe::TakeSequence({"commit", "broker", "openService", "host.SetHomePage"})) {
      if (topic == "commit" && text == m_user.toolbar) effects.emplace_back(L"user's key");
      if (topic == "commit" && text == m_user.search) effects.emplace_back(L"search key");
      if (topic == "commit" && text == m_user.homePage) effects.emplace_back(L"home page key");
      if ((topic == "broker" && Contains(text, L"}: URL = ")) || topic == "openService") {
        effects.emplace_back(L"provider added");
      }
      if (topic == "host.SetHomePage") effects.emplace_back(L"home page");
    }
    return effects;
  }

  const OfferUser m_user;
  CFirstRunParts m_parts{Window(), UIHost()};
};

TEST_F(FirstRunOrder, StampsTheBornDateBeforeTheDefaultsAreRecordedAndMarksTheVersionLast) {
  // The product's page, from before pages carried the date of installation.
  Window().Browser().SetHomePage(kHomePageStart, L"https://search.talvor.example/");
  TakeEffects();

  EXPECT_EQ(m_parts.setup.SetupSearchProvider(/*forced=*/true), S_OK);
  EXPECT_THAT(TakeEffects(), ElementsAre(L"user's key",                    // the switches
                                         L"search key",                    // the born date
                                         L"search key", L"home page key",  // the defaults
                                         L"provider added",                //
                                         L"home page key", L"home page",   // its date, and it
                                         L"user's key"));                  // the version
}

TEST_F(FirstRunOrder, StampsAndRecordsNothingInAWindowThatCannotRegisterAProvider) {
  TakeEffects();
  // The provider object asks the browser for its kind as it is made.
  probe::Fail("host.GetBrowserType");
  EXPECT_EQ(m_parts.setup.SetupSearchProvider(/*forced=*/true), E_FAIL);
  EXPECT_THAT(TakeEffects(), ElementsAre(L"user's key"));  // the switches, and no born date
}

}  // namespace
}  // namespace vo
