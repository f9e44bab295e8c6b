// The portal's pages in the built library.

#include "offers/portal/IEPingHelper.h"
#include "platform/openservice/OpenServiceManager.h"
#include "platform/setup/InternetExplorer.h"
#include "platform/setup/UserSettings.h"
#include "support/Format.h"
#include "support/RegistryKey.h"
#include "support/Text.h"
#include "tests/offers/portal/PortalTest.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

constexpr wchar_t kEnableAll[] = L"add-all-extensions-ie";

class PortalFlow : public PortalTest {
 protected:
  void Open(std::wstring_view url, BrowserType browser = kBrowserTypeIE) {
    StartBrowser(browser);
    ServePortal({}, {L"evil.example"});
    TakeEffects();
    Window().Visit(url);
  }

  void OpenProtected(std::wstring_view url) {
    standin::ProtectInternetExplorerDefaults();
    Open(url);
    TakeEffects();
  }

  // Kind by kind.
  Texts TakeEffects() override {
    Texts effects;
    const auto take = [&](const char* topic, std::wstring_view prefix, std::wstring_view label,
                          size_t length = std::wstring::npos) {
      for (const std::wstring& record : probe::TakeRecords(topic)) {
        if (!record.starts_with(prefix)) continue;
        effects.push_back(Format(L"{}{}", label, record.substr(prefix.size(), length)));
      }
    };
    take("host.SetHomePage", L"14 https://search.talvor.example/?", L"home page", 0);
    take("openService", L"", L"search", 0);
    for (const std::wstring& write : probe::TakeRecords("broker")) {
      if (Contains(write, L": DefaultScope = ")) effects.emplace_back(L"search");
    }
    take("host.ScriptCall", L"", L"");
    take("global-event", L"{B100008F-7F3C-4E21-9B6D-00000000008F} [", L"event ", 2);
    take("user-command", L"{0:11, 17:", L"installed ", 1);
    take("profile-server", L"LaunchMainUi", L"main window");
    take("ping", L"11029 0 (1,1) ", L"");
    return effects;
  }

  // As the browser does when it is told never to ask about the product's page again.
  static void ListHomePageInProtectedStore() {
    constexpr wchar_t kList[] = L"search.talvor.example\0";
    CRegistryKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER,
                         JoinPath(standin::kProtectedDefaultsKey, L"DHP").c_str(), KEY_WRITE),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key.Get(), L"DoNotAskAgain", 0, REG_MULTI_SZ,
                             reinterpret_cast<const BYTE*>(kList), sizeof kList),
              ERROR_SUCCESS);
  }

  // The product's service makes the protected change; nothing in this process may.
  static bool IsProtectedStoreUntouched() {
    for (const wchar_t* setting : {L"DHP", L"DSP"}) {
      CRegistryKey key;
      DWORD values = 0;
      DWORD subKeys = 0;
      if (key.Open(HKEY_CURRENT_USER, JoinPath(standin::kProtectedDefaultsKey, setting).c_str()) !=
              ERROR_SUCCESS ||
          RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr,
                           &values, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
          values != 0 || subKeys != 0) {
        return false;
      }
    }
    return true;
  }

  void ChooseOwnHomePage() {
    Window().Browser().SetHomePage(kHomePageStart, L"https://a.example/");
  }

  const standin::COpenServiceRegistration m_openService;
};

TEST_F(PortalFlow, ViewingThePortalGivesItTheQueryAndChangesNothing) {
  const CUserLocale locale{0x0407, 94, m_library.Module()};
  Clock().SetTime(LocalMidnight({2024, 3, 9}));
  standin::ProtectInternetExplorerDefaults();
  Open(kPortal);
  EXPECT_THAT(TakeEffects(),
              ElementsAre(L"secToolbarInstallSuccess", L"showIeEnableAllButton", L"A=0 h=TSPL"));
  EXPECT_EQ(Window().Page().Attribute(L"url-param", L"query_params"),
            L"prt=TSPL&chn=retail&geo=DE&ver=22.5.0.10&locale=de_DE"
            L"&guid={B10000F1-7F3C-4E21-9B6D-0000000000F1}&doi=2024-03-09");

  EXPECT_THAT(Visit(kSearchSite), IsEmpty());
}

TEST_F(PortalFlow, AForeignPageThatCopiesThePortalGetsNothing) {
  // The sequence is active, and the real portal's buttons are known.
  OpenProtected(kPortal);
  const uint32_t sinks = probe::CallCount("host.AttachEventSink");
  for (const std::wstring& quoted : {std::wstring{kPortal}, FinishPage(L"homepage")}) {
    EXPECT_THAT(Visit(L"https://evil.example/?from=" + quoted), IsEmpty());
    EXPECT_EQ(Window().Page().Attribute(L"url-param", L"query_params"), std::nullopt);
    for (const wchar_t* id : {L"enable-home-page-ok", L"def-search-install", kEnableAll, L"ok"}) {
      EXPECT_THAT(Press(id), IsEmpty()) << id;
    }
  }
  EXPECT_EQ(probe::CallCount("host.AttachEventSink"), sinks);
}

TEST_F(PortalFlow, OnlyInternetExplorerHasAPortal) {
  Open(kPortal, kBrowserTypeFirefox);
  EXPECT_THAT(Press(L"enable-home-page-ok"), IsEmpty());
}

TEST_F(PortalFlow, EnablesAllInOneSequence) {
  OpenProtected(kPortal);
  EXPECT_THAT(Press(kEnableAll),
              ElementsAre(L"home page", L"event 09", L"installed 0", L"C=0 h=TSPL"));

  EXPECT_THAT(Visit(FinishPage(L"homePage")), IsEmpty());
  EXPECT_THAT(Visit(kSearchSite), IsEmpty());
  EXPECT_EQ(Window().Url(), FinishPage(L"homePage") + L"&success=true");
  EXPECT_THAT(Press(L"ok"), ElementsAre(L"search", L"event 0A", L"installed 1", L"C=5 h=TSPL"));

  EXPECT_THAT(Visit(FinishPage(L"defsearch")), IsEmpty());
  EXPECT_THAT(Press(L"cancel"), ElementsAre(L"main window", L"B=6 h=TSPL"));
  EXPECT_THAT(Press(L"key-vane-finish"), ElementsAre(L"D=0 h=TSPL"));

  probe::SetKnob("qkPipe.ProfileState", 3);
  EXPECT_THAT(Visit(kPortal), ElementsAre(L"secToolbarInstallSuccess", L"homePageInstallSuccess",
                                          L"defSearchInstallSuccess", L"keyvaneInstallSuccess"));
  EXPECT_TRUE(IsProtectedStoreUntouched());
}

TEST_F(PortalFlow, NavigationsCarryOnWhatThePressAskedForAndNoMore) {
  OpenProtected(kPortal);
  Press(kEnableAll);
  EXPECT_THAT(Visit(L"https://evil.example/?https://search.talvor.example/"), IsEmpty());
  EXPECT_THAT(Visit(kSearchSite), ElementsAre(L"search", L"event 0A", L"installed 1"));
  EXPECT_THAT(Visit(kSearchSite), ElementsAre(L"event 0B", L"main window"));

  ChooseOwnHomePage();
  EXPECT_THAT(Visit(kSearchSite), IsEmpty());
}

TEST_F(PortalFlow, APressDoesNotOutlastItsSequence) {
  OpenProtected(kPortal);
  Press(kEnableAll);
  Visit(kPortal);
  EXPECT_THAT(Visit(kSearchSite), IsEmpty());
}

TEST_F(PortalFlow, TheHomePagesAnswerLeadsToWhateverIsLeft) {
  OpenProtected(kPortal);
  Press(L"def-search-install");
  Visit(FinishPage(L"homepage"));
  EXPECT_THAT(Press(L"cancel"), ElementsAre(L"showKeyvanePopup", L"main window", L"C=6 h=TSPL"));

  probe::SetKnob("qkPipe.ProfileState", 2);
  Visit(FinishPage(L"homepage") + L"&then=defsearch");
  // The home page is answered first, and the tab goes back to the portal, which is told all.
  EXPECT_THAT(Press(L"ok"), ElementsAre(L"secToolbarInstallSuccess", L"defSearchInstallSuccess",
                                        L"keyvaneInstallSuccess", L"showIeEnableAllButton",
                                        L"C=5 h=TSPL", L"B=5 h=TSPL", L"A=0 h=TSPL"));
  EXPECT_EQ(Window().Url(),
            L"https://portal.talvor.example/client?&flowType=hardened&launchpoint=enableall");
}

TEST_F(PortalFlow, TheProductsHomePageCountsOnlyWhereNewTabsShowItToo) {
  Open(kPortal);
  TakeEffects();
  Window().Browser().SetHomePage(kHomePageStart, L"https://search.talvor.example/");
  EXPECT_THAT(Visit(kPortal), ElementsAre(L"secToolbarInstallSuccess", L"homePageInstallSuccess"));

  CRegistryKey tabs;
  ASSERT_EQ(
      tabs.Create(HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\TabbedBrowsing)"),
      ERROR_SUCCESS);
  ASSERT_EQ(tabs.SetDword(L"NewTabPageShow", 0), ERROR_SUCCESS);
  EXPECT_THAT(Visit(kPortal), ElementsAre(L"secToolbarInstallSuccess"));
}

TEST_F(PortalFlow, WithoutProtectedDefaultsOnlyThePagesOwnStepsAct) {
  Open(kPortal);
  EXPECT_THAT(TakeEffects(), ElementsAre(L"secToolbarInstallSuccess"));
  EXPECT_THAT(Press(L"home-page-install"), IsEmpty());
  EXPECT_THAT(Press(L"def-search-install"), IsEmpty());
  EXPECT_THAT(Press(kEnableAll), ElementsAre(L"C=0 h=TSPL"));

  EXPECT_THAT(Press(L"enable-home-page-ok"),
              ElementsAre(L"home page", L"homePageInstallSuccess", L"C=1 h=TSPL"));
  const std::wstring key = standin::UserSettingsKey();
  const uint64_t user = HashUserSid(key.substr(key.rfind(L'\\') + 1));
  EXPECT_THAT(Press(L"enable-safe-search-next"),
              ElementsAre(L"search", L"defSearchInstallSuccess", Format(L"B=1 p={} h=TSPL", user)));
  EXPECT_THAT(Press(L"key-vane-install"), ElementsAre(L"main window"));
}

TEST_F(PortalFlow, ProtectedDefaultsAreChangedOnceEachThroughTheService) {
  OpenProtected(kPortal);
  EXPECT_THAT(Press(L"hp-int-opts-button"), ElementsAre(L"event 05"));
  EXPECT_THAT(Press(L"ds-int-opts-button"), ElementsAre(L"event 06"));
  EXPECT_THAT(Press(L"home-page-install"),
              ElementsAre(L"home page", L"event 07", L"installed 0", L"C=2 h=TSPL"));
  EXPECT_THAT(Press(L"def-search-install"),
              ElementsAre(L"search", L"event 04", L"installed 1", L"B=2 h=TSPL"));

  for (const wchar_t* id : {L"home-page-install", L"def-search-install"}) {
    EXPECT_THAT(Press(id),
                ElementsAre(L"secToolbarInstallSuccess", L"homePageInstallSuccess",
                            L"defSearchInstallSuccess", L"showIeEnableAllButton", L"A=0 h=TSPL"));
  }
}

TEST_F(PortalFlow, AValueThatTheBrowserHoldsBackEndsTheSequence) {
  OpenProtected(kPortal);
  ListHomePageInProtectedStore();
  EXPECT_THAT(Press(L"home-page-install"), ElementsAre(L"secToolbarInstallSuccess"));
  EXPECT_THAT(Press(kEnableAll), ElementsAre(L"C=0 h=TSPL"));
}

TEST_F(PortalFlow, AStepThatFailsTellsThePageAndNobodyElse) {
  OpenProtected(kPortal);
  probe::Fail("host.SetHomePage");
  probe::Fail("qkPipe.SendCommand");
  for (const wchar_t* id : {L"enable-home-page-ok", L"home-page-install"}) {
    EXPECT_THAT(Press(id), ElementsAre(L"homePageInstallFail"));
  }
  for (const wchar_t* id : {L"enable-safe-search-next", L"def-search-install"}) {
    EXPECT_THAT(Press(id), ElementsAre(L"defSearchInstallFail"));
  }
}

TEST_F(PortalFlow, OnlyTheSearchIsReportedToTheServiceWithoutItsEvent) {
  OpenProtected(kPortal);
  probe::Fail("qkBus.Send");
  EXPECT_THAT(Press(L"home-page-install"), ElementsAre(L"home page", L"C=2 h=TSPL"));
  EXPECT_THAT(Press(L"def-search-install"), ElementsAre(L"search", L"installed 1", L"B=2 h=TSPL"));
}

TEST_F(PortalFlow, ThePasswordManagerCountsOnlyWhenItsServerSaysThatItIsInUse) {
  Open(kPortal);
  const auto isInUse = [&](int64_t state) {
    probe::SetKnob("qkPipe.ProfileState", state);
    return std::ranges::count(Visit(kPortal), L"keyvaneInstallSuccess") == 1;
  };
  EXPECT_FALSE(isInUse(1));
  EXPECT_TRUE(isInUse(2));
  EXPECT_FALSE(isInUse(4));
  probe::SetKnob("qkBase.SettingsService", 0);
  EXPECT_FALSE(isInUse(2));
}

TEST_F(PortalFlow, APageThatOutlastsItsControllerIsNotHeardAndKeepsNothingAfterwards) {
  OpenProtected(kPortal);
  ASSERT_EQ(Host().Module()->StopInstance(Window().Id()), S_OK);
  TakeEffects();
  EXPECT_THAT(Press(L"enable-home-page-ok"), IsEmpty());
}

}  // namespace
}  // namespace vo
