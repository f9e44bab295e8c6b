#include <functional>
#include <thread>

#include "platform/partner/SuggestionServer.h"
#include "runtime/text/StringCollection.h"
#include "search/box/SearchBoxUICtrlImpl.h"
#include "support/Format.h"
#include "tests/support/HostTest.h"
#include "tests/support/PopupTest.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

class SearchBox : public HostTest {
 protected:
  ~SearchBox() override { Stop(); }

  void Start(BrowserType browser = kBrowserTypeIE) {
    Stop();
    UseBrowser(browser);
    ASSERT_EQ(CSearchBoxUICtrlImpl::CreateInstance(m_box), S_OK);
    ASSERT_EQ(m_box->Initialize(Window().Id(), true, UIHost(), false), S_OK);
    RunPending();
  }

  void Stop() {
    if (const auto box = std::move(m_box)) box->Uninitialize();
  }

  std::wstring FieldText() { return Toolbar().Attribute(kSearchFieldId, L"value").value_or(L""); }

  void Key(uint32_t key, bool down) { Window().Toolbar().RaiseKey(kSearchFieldId, {key, down}); }

  // The box's text after the window has gone to a page with these inputs.
  std::wstring TextAfterVisit(const std::wstring& url, std::wstring_view inputs) {
    Host().Web().SetPage(standin::HostOf(url), Format(L"<html><body>{}</body></html>", inputs));
    Window().Visit(url);
    return FieldText();
  }

  ComPtr<CSearchBoxUICtrlImpl> m_box;
};

TEST_F(SearchBox, SearchesOnceForAHeldEnterAndOnItsButton) {
  Start();
  Window().TypeInToolbar(kSearchFieldId, L"ab");
  Key(VK_RETURN, true);
  Key(VK_RETURN, true);
  EXPECT_THAT(probe::TakeRecords("host.Navigate"), ElementsAre(HasSubstr(L"/web?q=ab&")));
  Key(VK_RETURN, false);
  Key(VK_RETURN, true);
  Window().ClickInToolbar(kSearchButtonId);
  EXPECT_EQ(probe::TakeRecords("host.Navigate").size(), 2U);
}

TEST_F(SearchBox, ShowsItsStateAndTooltipAsEachBrowserNeeds) {
  const struct {
    BrowserType browser;
    const wchar_t* element;
    const wchar_t* activeClass;
    std::optional<std::wstring> fieldTooltip;
  } cases[] = {
      {kBrowserTypeIE, L"voSBTextField", L"1", L"Talvor Safe Search"},
      {kBrowserTypeFirefox, L"voSearchBox", L"voSearchActive", L"Talvor Safe Search"},
      {kBrowserTypeChrome, L"voSBTextField", L"1", std::nullopt},
  };
  for (const auto& [browser, element, activeClass, fieldTooltip] : cases) {
    Start(browser);
    EXPECT_EQ(Toolbar().Attribute(kSearchFieldId, L"title"), fieldTooltip);
    EXPECT_EQ(Toolbar().Attribute(kSearchButtonId, L"title"), L"Talvor Safe Search");
    Window().Toolbar().Raise(kToolbarFocus, kSearchFieldId);
    EXPECT_EQ(Toolbar().Attribute(element, L"class"), activeClass);
    Key(VK_TAB, true);
    EXPECT_EQ(Toolbar().Attribute(element, L"class"), L"");
  }
}

TEST_F(SearchBox, KeepsItsTextWhenTheToolbarIsLoadedAgain) {
  Start();
  Window().TypeInToolbar(kSearchFieldId, L"ab");
  Window().Toolbar().ReloadDocuments();
  RunPending();
  EXPECT_EQ(FieldText(), L"ab");
  EXPECT_EQ(Toolbar().Attribute(kSearchFieldId, L"class"), L"1");
}

TEST_F(SearchBox, TakesTheTermsOfAResultsPageFromItsVisibleTextField) {
  Start();
  EXPECT_EQ(TextAfterVisit(L"https://www.bing.example/?q=x",
                           L"<input hidden value=a><input type=password value=b><input type=text>"
                           L"<input type=search value=Terms><input value=c>"),
            L"Terms");
  EXPECT_EQ(TextAfterVisit(L"https://www.bing.example/?q=y", L"<input value=TERMS>"), L"Terms");
  EXPECT_EQ(TextAfterVisit(L"https://shop.example/?q=x", L"<input value=a>"), L"Terms");
  EXPECT_EQ(TextAfterVisit(L"https://google.example/language_tools?q=x", L"<input value=a>"),
            L"Terms");

  const wchar_t* inputs = L"<input value=first><input name=P value=named>";
  EXPECT_EQ(TextAfterVisit(L"https://yahoo.example/?p=ab", inputs), L"named");
  EXPECT_EQ(TextAfterVisit(L"https://yahoo.example/?p=abcdefgh", inputs), L"first");
}

TEST_F(SearchBox, TakesAFramesUpdateOnlyWhenTheFrameIsAResultsPageToo) {
  Start();
  const wchar_t* results = L"https://www.bing.example/?q=x";
  Key(VK_F5, true);
  EXPECT_EQ(TextAfterVisit(results, L"<input value=terms>"), L"");

  for (const auto& [frame, text] :
       {std::pair{L"https://ads.example/?q=x", L""}, {results, L"terms"}}) {
    Window().Tab().Raise<IPageUrlUpdateEvent>(
        {.url = frame, .flag = false, .otherUrl = results, .page = Window().Tab().Page()});
    EXPECT_EQ(FieldText(), text);
  }
}

TEST_F(SearchBox, TakesNoTermsInChrome) {
  Start(kBrowserTypeChrome);
  EXPECT_EQ(TextAfterVisit(L"https://www.bing.example/?q=x", L"<input value=terms>"), L"");
}

TEST_F(SearchBox, StaysOffTheToolbarWithoutAProviderOrWhenOnlyItsInformationIsWanted) {
  const CUserLocale unsupported{0x0419, 203};
  Start();
  SearchProviderInfo info;
  EXPECT_EQ(m_box->GetSearchProviderInfo(info), E_FAIL);
  ASSERT_EQ(m_box->Initialize(Window().Id(), false, UIHost(), true), S_OK);
  EXPECT_EQ(m_box->GetSearchProviderInfo(info), S_OK);
  EXPECT_THAT(info.providerUrlTemplate, HasSubstr(L"&o=provider&prt=%s"));
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlSearchBox));
}

TEST_F(SearchBox, KeepsItsProviderWhenInitializedAgain) {
  Start();
  Window().TypeInToolbar(kSearchFieldId, L"ab");
  Window().ClickInToolbar(kSearchButtonId);
  ASSERT_EQ(m_box->Initialize(Window().Id(), true, UIHost(), true), S_OK);
  SearchProviderInfo info;
  ASSERT_EQ(m_box->GetSearchProviderInfo(info), S_OK);
  EXPECT_FALSE(info.needsFormatting);
}

// A key that lifts and asks for suggestions; reading it runs `meanwhile` on another thread.
class CKeyWithStop final : public CObject<IHtmlKeyEvent> {
 public:
  explicit CKeyWithStop(std::function<void()> meanwhile) : m_meanwhile{std::move(meanwhile)} {}

  HRESULT GetKeyCode(uint32_t* key) noexcept override {
    std::thread{m_meanwhile}.join();
    *key = 'D';
    return S_OK;
  }
  HRESULT IsKeyDown(bool* down) noexcept override {
    *down = false;
    return S_OK;
  }
  HRESULT GetAuxFlag(bool* flag) noexcept override {
    *flag = false;
    return S_OK;
  }

 private:
  const std::function<void()> m_meanwhile;
};

TEST_F(SearchBox, AKeyThatAStopOnAnotherThreadOverlapsEndsAndThenTheBoxLeaves) {
  Start();
  Window().TypeInToolbar(kSearchFieldId, L"abc");
  const ComPtr<CSearchBoxUICtrlImpl> box = m_box;
  const auto key = MakeObject<CKeyWithStop>([&] { Stop(); });
  Window().Toolbar().Raise(kToolbarKey, kSearchFieldId, key.Get());
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlSearchBox));

  // Afterwards the host's calls find nothing to do.
  bool handled = false;
  EXPECT_EQ(box->OnElementEvent(kToolbarKey, kSearchFieldId, nullptr, key.Get(), &handled), S_OK);
  EXPECT_EQ(box->OnElementEvent(kToolbarClick, kSearchButtonId, nullptr, nullptr, &handled), S_OK);
  EXPECT_EQ(box->OnDocumentComplete(), S_OK);
  EXPECT_THAT(probe::TakeRecords("host.Navigate"), IsEmpty());
}

class DropDownSelection : public HostTest {
 protected:
  void Give(const wchar_t* prefix, int count, HRESULT expected = S_OK) {
    std::vector<std::wstring> texts;
    for (int index = 0; index < count; ++index) texts.push_back(Format(L"{}{}", prefix, index));
    const auto list = MakeObject<CStringCollection>();
    ASSERT_EQ(list->Assign(texts), S_OK);
    EXPECT_EQ(m_dropDown->SetSuggestions(list.Get()), expected);
  }

  // A drop-down that has no window still keeps the lists that it is given.
  ComPtr<CSuggestionsPopupWindow> m_dropDown = MakeObject<CSuggestionsPopupWindow>();
};

TEST_F(DropDownSelection, WrapsAroundTheWholeListAndComesBackIntoAShorterOne) {
  constexpr bool kDown = true;
  constexpr bool kUp = false;
  EXPECT_EQ(m_dropDown->SelectPrevious(), L"");
  const auto moves = [&](std::initializer_list<std::pair<bool, const wchar_t*>> steps) {
    for (const auto& [down, expected] : steps) {
      EXPECT_EQ(down ? m_dropDown->SelectNext() : m_dropDown->SelectPrevious(), expected);
    }
  };
  Give(L"s", 15);
  moves({{kUp, L"s14"}, {kDown, L"s0"}, {kDown, L"s1"}, {kUp, L"s0"}, {kUp, L"s14"}});
  Give(L"t", 5);
  moves({{kUp, L"t0"}, {kDown, L"t1"}});
  m_dropDown->ResetSelection();
  moves({{kDown, L"t0"}});
}

TEST_F(DropDownSelection, AnswersTheDrawingOfAListThatFindsNoWindowAndKeepsItsSelection) {
  Give(L"s", 3);
  EXPECT_EQ(m_dropDown->SelectNext(), L"s0");
  EXPECT_EQ(m_dropDown->OnStateChanged(0, 0), E_FAIL);
  EXPECT_EQ(m_dropDown->OnStateChanged(1, 0), E_UNEXPECTED);
  EXPECT_EQ(m_dropDown->SelectNext(), L"s1");
}

TEST_F(DropDownSelection, LeavesAndTracesTheListsThatComeDuringASearch) {
  Give(L"s", 3);
  m_dropDown->BlockUpdates(true);
  Give(L"t", 3, S_FALSE);
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"during a search")));
  m_dropDown->BlockUpdates(false);
  EXPECT_EQ(m_dropDown->SelectNext(), L"s0");
}

// The box and its drop-down on windows of their own.
class SuggestionsOnDesktop : public PopupTest {
 protected:
  ~SuggestionsOnDesktop() override {
    if (m_box) m_box->Uninitialize();
  }

  standin::CSuggestionServer m_server;
  ComPtr<CSearchBoxUICtrlImpl> m_box;
};

TEST_F(SuggestionsOnDesktop, AreNotAskedForATextOfOneCharacter) {
  ASSERT_EQ(CSearchBoxUICtrlImpl::CreateInstance(m_box), S_OK);
  ASSERT_EQ(m_box->Initialize(Window().Id(), true, UIHost(), false), S_OK);
  EXPECT_EQ(m_box->ShowSuggestions(L"a"), E_FAIL);
  EXPECT_FALSE(FindPopupWindow());
  EXPECT_EQ(m_box->ShowSuggestions(L"ab"), S_OK);
  EXPECT_TRUE(FindPopupWindow());
  // The toolbar has not shown the box yet: the drop-down has no text field, and so no provider.
  EXPECT_THAT(Traces(), testing::Contains(testing::AllOf(HasSubstr(L"SearchBoxUICtrlImpl.cpp"),
                                                         HasSubstr(L"0x80070057"))));
}

// The engine would follow the link of a click that is left to it. The document has its links
// reported as buttons; without that they are reported as the links that they are.
TEST_F(SuggestionsOnDesktop, TakeEveryClickOnAnItemAndFollowNone) {
  const std::wstring script = L"javascript:alert(1)";
  const auto clickAsButtonAndAsLink = [](const standin::CLiveDocument& page) {
    EXPECT_TRUE(page.Click("#voSBSuggestion0 a"));
    ASSERT_EQ(page.Element("voSBSuggestionsContainer")->RemoveAttribute("links"), S_OK);
    EXPECT_TRUE(page.Click("#voSBSuggestion0 a"));
  };

  const auto dropDown = MakeObject<CSuggestionsPopupWindow>();
  const auto list = MakeObject<CStringCollection>();
  ASSERT_EQ(list->Assign(std::span{&script, 1}), S_OK);
  EXPECT_EQ(dropDown->SetSuggestions(list.Get()), S_OK);
  ASSERT_EQ(dropDown->Create(Request(L"res://SUGGESTIONSWINDOW.HTM", kPopupKindDropDown)), S_OK);
  ASSERT_EQ(dropDown->LoadDocument(), S_OK);
  const standin::CLiveDocument page = ShowPendingPopup();
  EXPECT_EQ(page.Attribute("#voSBSuggestion0 a", "href"), script);
  clickAsButtonAndAsLink(page);
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"no provider to search with")));
  dropDown->Uninitialize();

  m_server.SetResponder(
      [&](const std::wstring&) { return standin::CSuggestionServer::Suggest({script}); });
  ASSERT_EQ(CSearchBoxUICtrlImpl::CreateInstance(m_box), S_OK);
  ASSERT_EQ(m_box->Initialize(Window().Id(), true, UIHost(), false), S_OK);
  RunPending();
  for (const bool asLink : {false, true}) {
    ASSERT_EQ(m_box->ShowSuggestions(L"ab"), S_OK);
    std::optional<standin::CLiveDocument> found;
    ASSERT_TRUE(standin::PumpUntil([&] {
      RunPending();
      return (found = standin::CLiveDocument::FindShowing("#voSBSuggestion0 a")).has_value();
    }));
    const standin::CLiveDocument shown = *found;
    if (asLink) {
      ASSERT_EQ(shown.Element("voSBSuggestionsContainer")->RemoveAttribute("links"), S_OK);
    }
    ASSERT_TRUE(shown.Click("#voSBSuggestion0 a"));
    EXPECT_THAT(probe::TakeRecords("host.Navigate"),
                ElementsAre(HasSubstr(L"q=javascript:alert(1)&")))
        << asLink;
    EXPECT_FALSE(shown.IsOpen());
  }
  EXPECT_THAT(probe::Records("html.FollowLink"), IsEmpty());
}

// Its owner may empty the list that it gave, and the drop-down keeps its selection meanwhile.
TEST_F(SuggestionsOnDesktop, MarkTheirSelectionOnlyInAListThatHasOne) {
  const auto dropDown = MakeObject<CSuggestionsPopupWindow>();
  EXPECT_EQ(dropDown->UpdateActive(), E_FAIL);
  const auto list = MakeObject<CStringCollection>();
  const std::vector<std::wstring> texts{L"ab", L"abc"};
  ASSERT_EQ(list->Assign(texts), S_OK);
  EXPECT_EQ(dropDown->SetSuggestions(list.Get()), S_OK);
  ASSERT_EQ(dropDown->Create(Request(L"res://SUGGESTIONSWINDOW.HTM", kPopupKindDropDown)), S_OK);
  ASSERT_EQ(dropDown->LoadDocument(), S_OK);
  const standin::CLiveDocument page = ShowPendingPopup();
  EXPECT_EQ(dropDown->UpdateActive(), E_FAIL) << "nothing is selected yet";

  EXPECT_EQ(dropDown->SelectPrevious(), L"abc");
  EXPECT_EQ(dropDown->UpdateActive(), S_OK);
  EXPECT_EQ(page.Attribute("voSBSuggestion0", "active"), L"0");
  EXPECT_EQ(page.Attribute("voSBSuggestion1", "active"), L"1");

  ASSERT_EQ(list->Assign(std::span<const std::wstring>{}), S_OK);
  EXPECT_EQ(dropDown->UpdateActive(), E_FAIL);
  dropDown->Uninitialize();
}

}  // namespace
}  // namespace vo
