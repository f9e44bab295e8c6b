// The search box and its drop-down in the built library, on real windows.

#include "platform/common/Apartment.h"
#include "platform/host/desktop/BrowserFrame.h"
#include "platform/html/driver/LiveDocument.h"
#include "platform/partner/SuggestionServer.h"
#include "platform/setup/UserSettings.h"
#include "runtime/settings/SettingsKeys.h"
#include "sdk/Popup.h"
#include "sdk/WebData.h"
#include "support/Format.h"
#include "tests/support/Popups.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using standin::CLiveDocument;
using standin::CSuggestionServer;
using standin::PumpUntil;

constexpr wchar_t kField[] = L"voSBTextField";
constexpr wchar_t kDropDown[] = L"SuggestionsWindow";

class SearchInWindow : public ScenarioTest {
 protected:
  SearchInWindow() { standin::SeedUserSettings(); }
};

TEST_F(SearchInWindow, HasABoxWhoseBornDateIsStampedASecondLater) {
  Clock().SetTime(LocalMidnight({2024, 3, 9}));
  Settings().DeleteValue(standin::UserSettingsKey(), L"SearchBoxBornDate_IE");
  StartBrowser();
  EXPECT_TRUE(Window().Toolbar().HasControl(kControlSearchBox));
  AdvanceTimers(1s);
  EXPECT_EQ(Settings().String(standin::UserSettingsKey(), L"SearchBoxBornDate_IE"), L"2024-03-09");
}

TEST_F(SearchInWindow, HasNoBoxThatTheUserHasHidden) {
  Settings().SetDword(standin::UserSettingsKey(), L"ShowSearchBox_IE", 0);
  EXPECT_FALSE(StartBrowser().Toolbar().HasControl(kControlSearchBox));
}

TEST_F(SearchInWindow, OffersTheWebDataServiceWhileTheModuleIsInitialized) {
  StartHost();
  ComPtr<IWebDataProviderSrvc> service;
  ASSERT_EQ(UIHost()->GetService(IID_IWebDataProviderSrvc, service.PutVoid()), S_OK);
  ComPtr<IAnnotationData> data;
  EXPECT_EQ(service->GetProviderForUrl(L"https://support.talvor.example/", data.Put()), S_OK);
  Host().Module()->Uninitialize();
  EXPECT_NE(UIHost()->GetService(IID_IWebDataProviderSrvc, service.PutVoid()), S_OK);
}

class DropDownOnDesktop : public SearchInWindow {
 protected:
  ~DropDownOnDesktop() override {
    m_frame.reset();
    EndHost();
  }

  void Open(BrowserType browser = kBrowserTypeIE) {
    StartBrowser(browser);
    m_frame.emplace(Host(), Window());
    ASSERT_TRUE(CLiveDocument{m_frame->ToolbarView()}.Click("voSBTextField"));
  }

  void Reply(CSuggestionServer::Reply reply) {
    m_server.SetResponder([reply](const std::wstring&) { return reply; });
  }

  CLiveDocument TypeAndAwait(const wchar_t* text) {
    Window().TypeInToolbar(kField, text);
    return CLiveDocument::WaitFor(kDropDown).value();
  }

  // True once the server has a request, which it does not answer yet.
  bool TypeAndHoldReply(const wchar_t* text) {
    CSuggestionServer::Reply slow = CSuggestionServer::Suggest({L"late"});
    slow.isHeld = true;
    Reply(slow);
    Window().TypeInToolbar(kField, text);
    return PumpUntil([] { return !probe::TakeRecords("suggest").empty(); });
  }

  std::wstring FieldText() { return Toolbar().Attribute(kField, L"value").value_or(L""); }

  standin::CApartment m_apartment;
  CSuggestionServer m_server;
  std::optional<standin::CBrowserFrame> m_frame;
};

TEST_F(DropDownOnDesktop, ShowsTenSuggestionsAndItsSelectionWrapsAroundAll) {
  std::vector<std::wstring> suggestions;
  for (int index = 0; index < 15; ++index) suggestions.push_back(Format(L"abc {}", index));
  Reply(CSuggestionServer::Suggest(suggestions));
  Open();
  const CLiveDocument dropDown = TypeAndAwait(L"abc");
  EXPECT_EQ(dropDown.Text("voSBSuggestion9"), L"abc 9");
  EXPECT_FALSE(dropDown.Element("voSBSuggestion10"));

  Window().PressInToolbar(kField, VK_UP);
  EXPECT_EQ(FieldText(), L"abc 14");
  Window().PressInToolbar(kField, VK_DOWN);
  EXPECT_EQ(FieldText(), L"abc 0");
  EXPECT_EQ(dropDown.Attribute("voSBSuggestion0", "active"), L"1");
  EXPECT_EQ(dropDown.Attribute("voSBSuggestion1", "active"), L"0");

  Window().PressInToolbar(kField, VK_ESCAPE);
  EXPECT_FALSE(dropDown.IsOpen());
  EXPECT_TRUE(TypeAndAwait(L"d").Shows("voSBSuggestion0"));
}

TEST_F(DropDownOnDesktop, ShowsMarkupAsTextAndSearchesForWhatWasClicked) {
  const std::wstring markup = L"<b id=\"planted\">a&amp;</b>";
  Reply(CSuggestionServer::Suggest({markup, std::wstring(1 << 20, L'x')}));
  Open();
  const CLiveDocument dropDown = TypeAndAwait(L"abc");
  EXPECT_EQ(dropDown.Text("voSBSuggestion0"), markup);
  EXPECT_FALSE(dropDown.Element("planted"));

  ASSERT_TRUE(dropDown.Click("voSBSuggestion0"));
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(HasSubstr(L"q=%26lt%3bb%20id%3d%22planted%22%26gt%3ba%26amp%3b%26lt")));
  EXPECT_FALSE(dropDown.IsOpen());
}

// Laid out whole, ten labels like these would keep the window's thread for half a minute.
TEST_F(DropDownOnDesktop, ShowsTheStartOfALongSuggestionAndKeepsAllOfItForTheSearch) {
  std::wstring words;
  while (words.size() < 100'000) words += L"abcd ";
  Reply(CSuggestionServer::Suggest(std::vector<std::wstring>(10, words)));
  Open();
  const auto typed = std::chrono::steady_clock::now();
  const CLiveDocument dropDown = TypeAndAwait(L"abc");
  EXPECT_LT(std::chrono::steady_clock::now() - typed, 5s);
  EXPECT_TRUE(dropDown.Text("voSBSuggestion9") == words.substr(0, 256));
  EXPECT_TRUE(dropDown.Attribute("#voSBSuggestion9 a", "href") == words);
}

TEST_F(DropDownOnDesktop, EnterInItSearchesOnlyForASelectedSuggestion) {
  Open();
  const CLiveDocument dropDown = TypeAndAwait(L"abc");
  const auto press = [&](WPARAM key) {
    SendMessageW(dropDown.View(), WM_KEYDOWN, key, 0);
    SendMessageW(dropDown.View(), WM_KEYUP, key, 0);
  };
  press(VK_RETURN);
  EXPECT_THAT(probe::Records("host.Navigate"), IsEmpty());
  press(VK_DOWN);
  EXPECT_EQ(FieldText(), L"abc today");
  press(VK_RETURN);
  EXPECT_THAT(probe::Records("host.Navigate"), ElementsAre(HasSubstr(L"q=abc%20today&")));
}

TEST_F(DropDownOnDesktop, DoesNotAppearAfterTheSearch) {
  Open();
  ASSERT_TRUE(TypeAndHoldReply(L"abc"));
  Window().PressInToolbar(kField, VK_RETURN);
  m_server.Release();
  EXPECT_FALSE(CLiveDocument::WaitFor(kDropDown, 500ms));
}

TEST_F(DropDownOnDesktop, ThatStillWaitsForItsListGoesWithTheFocusAndTakesItsHooks) {
  const CHookWatch hooks{m_library.Module()};
  Open();
  ASSERT_TRUE(TypeAndHoldReply(L"abc"));
  ASSERT_TRUE(FindWindowW(kPopupWindowClass, nullptr));
  ASSERT_THAT(hooks.Types(), Not(IsEmpty()));

  // The user goes on in the page, and the list never comes.
  RECT page{};
  GetWindowRect(m_frame->PageView(), &page);
  standin::ClickAt({(page.left + page.right) / 2, (page.top + page.bottom) / 2});
  standin::PumpFor(500ms);
  EXPECT_FALSE(FindWindowW(kPopupWindowClass, nullptr));
  EXPECT_THAT(hooks.Types(), IsEmpty()) << "hooks are still set";

  // The fixture checks that nothing is left alive of a request that is under way.
  ASSERT_TRUE(CLiveDocument{m_frame->ToolbarView()}.Click("voSBTextField"));
  EXPECT_TRUE(TypeAndHoldReply(L"d"));
}

TEST_F(DropDownOnDesktop, IsOnlyWarmedUpByFirefoxsFirstRequest) {
  Settings().SetDword(standin::UserSettingsKey(), L"ShowSearchBox", 1);
  Settings().DeleteValue(standin::UserSettingsKey(), L"ShowSearchBox_IE");
  Settings().DeleteValue(standin::UserSettingsKey(), L"ShowSearchBox_Chrome");
  Open(kBrowserTypeFirefox);
  EXPECT_EQ(TypeAndAwait(L"abcd").Text("voSBSuggestion0"), L"abcd today");
  EXPECT_THAT(probe::Records("suggest"), ElementsAre(HasSubstr(L"q=abcd&")));
}

}  // namespace
}  // namespace vo
