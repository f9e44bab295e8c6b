// The order of what the portal's pages set off, across all kinds of effect.

#include "platform/openservice/OpenServiceManager.h"
#include "platform/setup/InternetExplorer.h"
#include "support/Format.h"
#include "support/Text.h"
#include "tests/offers/portal/PortalTest.h"

namespace vo {
namespace {

// Internet Explorer with protected defaults, whose tab shows the portal.
class PortalSequence : public PortalTest {
 protected:
  PortalSequence() {
    standin::ProtectInternetExplorerDefaults();
    StartBrowser(kBrowserTypeIE);
    ServePortal(kHardenedChangeFunctions);
    TakeEffects();
  }

  // In the order in which it left.
  Texts TakeEffects() override {
    Texts effects;
    for (const auto& [topic, text] : probe::TakeSequence(
             {"ping", "host.SetHomePage", "host.Navigate", "host.ScriptCall", "openService",
              "broker", "global-event", "user-command", "profile-server"})) {
      if (const std::optional<std::wstring> effect = Label(topic, text)) effects.push_back(*effect);
    }
    return effects;
  }

  static std::optional<std::wstring> Label(std::string_view topic, const std::wstring& text) {
    const auto after = [&](std::wstring_view prefix) -> std::optional<std::wstring> {
      if (!text.starts_with(prefix)) return std::nullopt;
      return text.substr(prefix.size());
    };
    if (topic == "ping") return after(L"11029 0 (1,1) ");
    if (topic == "host.SetHomePage") return L"home page";
    if (topic == "host.Navigate") return L"to " + text;
    if (topic == "host.ScriptCall") return text;
    if (topic == "openService") return L"provider added";
    if (topic == "broker" && Contains(text, L"}: URL = ")) return L"provider added";
    if (topic == "broker" && Contains(text, L": DefaultScope = ")) return L"provider chosen";
    if (topic == "global-event") {
      const auto number = after(L"{B100008F-7F3C-4E21-9B6D-00000000008F} [");
      return number ? std::optional{L"event " + number->substr(0, 2)} : std::nullopt;
    }
    if (topic == "user-command") {
      const auto value = after(L"{0:11, 17:");
      return value ? std::optional{L"installed " + value->substr(0, 1)} : std::nullopt;
    }
    if (topic == "profile-server" && text == L"LaunchMainUi") return L"main window";
    return std::nullopt;
  }

  const standin::COpenServiceRegistration m_openService;
};

TEST_F(PortalSequence, EnablesAllInTheOrderOfItsSteps) {
  // Both defaults are offered for a hardened change before the page offers to enable all.
  EXPECT_THAT(
      Visit(kPortal),
      ElementsAre(L"secToolbarInstallSuccess", L"homePageHardenedRegActivate",
                  L"defSearchHardenedRegActivate", L"showIeEnableAllButton", L"A=0 h=TSPL"));
  // The press is counted before the sequence begins with the home page.
  EXPECT_THAT(Press(L"add-all-extensions-ie"),
              ElementsAre(L"C=0 h=TSPL", L"home page", L"event 09", L"installed 0"));
  EXPECT_THAT(Visit(FinishPage(L"homePage")), IsEmpty());
  EXPECT_THAT(Visit(kSearchSite), ElementsAre(L"to " + FinishPage(L"homePage") + L"&success=true"));
  // The answer is counted after the default search that it leads to.
  EXPECT_THAT(Press(L"ok"), ElementsAre(L"provider added", L"provider chosen", L"event 0A",
                                        L"installed 1", L"C=5 h=TSPL"));
  EXPECT_THAT(Visit(FinishPage(L"defsearch")), IsEmpty());
  EXPECT_THAT(Press(L"cancel"), ElementsAre(L"main window", L"B=6 h=TSPL"));
  EXPECT_THAT(Press(L"key-vane-finish"), ElementsAre(L"D=0 h=TSPL"));
}

TEST_F(PortalSequence, ADirectStepCountsItsChangeBeforeItTellsTheService) {
  Visit(kPortal);
  EXPECT_THAT(Press(L"home-page-install"),
              ElementsAre(L"home page", L"C=2 h=TSPL", L"event 07", L"installed 0"));
  EXPECT_THAT(Press(L"def-search-install"),
              ElementsAre(L"provider added", L"provider chosen", L"B=2 h=TSPL", L"event 04",
                          L"installed 1"));
}

}  // namespace
}  // namespace vo
