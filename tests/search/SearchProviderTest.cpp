#include "platform/common/Apartment.h"
#include "platform/common/StandIn.h"
#include "platform/html/driver/Desktop.h"
#include "platform/partner/SuggestionServer.h"
#include "platform/setup/Product.h"
#include "platform/setup/UserSettings.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/user/UserSid.h"
#include "search/provider/CoBrandedSearchProvider.h"
#include "support/Bstr.h"
#include "tests/support/HostTest.h"
#include "tests/support/Settings.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using standin::CSuggestionServer;
using standin::PumpFor;
using standin::PumpUntil;

constexpr wchar_t kSearchHome[] = L"https://search.talvor.example/";

class SearchProvider : public HostTest {
 protected:
  SearchProvider() {
    Clock().SetTime(LocalMidnight({2024, 3, 9}));
    Settings().CreateKey(standin::UserSettingsKey());
  }

  HRESULT Start(bool allowDefaultCountry = false) {
    m_provider = MakeObject<CCoBrandedSearchProvider>();
    return m_provider->Initialize(&Window().Browser(), UIHost(), allowDefaultCountry);
  }

  HRESULT Search(const std::wstring& text) const {
    return m_provider->Search(text.c_str(), kNavigateSameWindow);
  }

  ComPtr<CCoBrandedSearchProvider> m_provider;
};

TEST_F(SearchProvider, NavigatesToTheResultsThenCountsAndReportsTheSearch) {
  Settings().SetString(standin::UserSettingsKey(), L"SearchBoxBornDate_IE", L"2020-01-02");
  ASSERT_EQ(Start(), S_OK);
  EXPECT_EQ(Search(L"100% <b>"), S_OK);
  EXPECT_EQ(Search(L""), S_OK);
  EXPECT_EQ(Search(std::wstring(2085, L'a')), S_OK);

  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(L"https://search.talvor.example/web?q=100%25%20%26lt%3bb%26gt%3b&o=ie"
                          L"&prt=TSPL&chn=retail&geo=US&ver=22.5.0.10&locale=en_US"
                          L"&guid={B10000F1-7F3C-4E21-9B6D-0000000000F1}&doi=2020-01-02",
                          kSearchHome, kSearchHome));
  EXPECT_EQ(Settings().Dword(standin::UserSettingsKey(), L"SearchBoxUseCount_IE"), 3U);
  EXPECT_THAT(probe::Records("statistics"),
              testing::AllOf(testing::SizeIs(3),
                             testing::Each(testing::AllOf(HasSubstr(ReadTokenUserSid()),
                                                          HasSubstr(L"SAFESEARCH_COUNT"),
                                                          HasSubstr(L"20240309")))));
}

TEST_F(SearchProvider, CountsByBrowserAndReportsForAll) {
  for (const BrowserType browser : {kBrowserTypeChrome, kBrowserTypeFirefox}) {
    UseBrowser(browser);
    ASSERT_EQ(Start(), S_OK);
    EXPECT_EQ(Search(L"a"), S_OK);
    m_provider.Reset();
  }
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(HasSubstr(L"&o=chrome&"), HasSubstr(L"&o=firefox&")));
  EXPECT_THAT(Settings().ValueNames(standin::UserSettingsKey()),
              ElementsAre(L"SearchBoxUseCount_Chrome"));
  EXPECT_EQ(probe::Records("statistics").size(), 2U);
}

TEST_F(SearchProvider, CountsNoSearchThatDidNotNavigate) {
  ASSERT_EQ(Start(), S_OK);
  probe::Fail("host.Navigate", {.result = E_ABORT, .times = 1});
  EXPECT_EQ(Search(L"refused"), E_ABORT);
  EXPECT_THAT(probe::Records("statistics"), IsEmpty());

  probe::Fail("qkPipe.");
  EXPECT_HRESULT_FAILED(Search(L"unreported"));
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(HasSubstr(standin::kInstalledMachineId)));
  EXPECT_EQ(Settings().Dword(standin::UserSettingsKey(), L"SearchBoxUseCount_IE"), 1U);
}

TEST_F(SearchProvider, IsOfferedInAnUnsupportedCountryOnlyOnRequest) {
  const CUserLocale unsupported{0x0419, 203};
  EXPECT_EQ(Start(), E_FAIL);
  EXPECT_EQ(m_provider->Info().searchHomeUrl, L"");
  ASSERT_EQ(Start(true), S_OK);
  EXPECT_EQ(m_provider->Info().languageCode, L"en");
  EXPECT_EQ(Search(L"a"), S_OK);
  EXPECT_THAT(probe::Records("host.Navigate"), ElementsAre(HasSubstr(L"&geo=US&")));
}

// Notes the first suggestion of each list.
class CSink final : public standin::CStandIn<ISuggestionsPopupWindow> {
 public:
  HRESULT SetSuggestions(IStringCollection* suggestions) noexcept override {
    Bstr first;
    suggestions->GetAt(0, first.Put());
    received.push_back(first.Text());
    return S_OK;
  }

  std::vector<std::wstring> received;
};

class SuggestionRequests : public SearchProvider {
 protected:
  SuggestionRequests() {
    EXPECT_EQ(Start(), S_OK);
    m_provider->SetSink(m_sink.Get());
  }

  ~SuggestionRequests() override { m_provider.Reset(); }

  // Returns once the server has the request.
  void Request(const wchar_t* text) const {
    const size_t before = probe::Records("suggest").size();
    ASSERT_EQ(m_provider->RequestSuggestions(text), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return probe::Records("suggest").size() > before; }));
  }

  bool AwaitList() const {
    return PumpUntil([&] { return !m_sink->received.empty(); });
  }

  void HoldBack(const std::wstring& heldQuery) {
    m_server.SetResponder([heldQuery](const std::wstring& query) {
      CSuggestionServer::Reply reply = CSuggestionServer::Suggest({query});
      reply.isHeld = query == heldQuery;
      return reply;
    });
  }

  standin::CApartment m_apartment;
  CSuggestionServer m_server;
  ComPtr<CSink> m_sink = MakeObject<CSink>();
};

TEST_F(SuggestionRequests, GoToThePartnerInLowerCaseAndComeBackAsAList) {
  const CUserLocale german{0x0407, 94};
  ASSERT_EQ(Start(), S_OK);
  EXPECT_EQ(m_provider->RequestSuggestions(L"no sink"), E_FAIL);
  m_provider->SetSink(m_sink.Get());

  Request(L"Über A&B");
  ASSERT_TRUE(AwaitList());
  EXPECT_THAT(probe::Records("suggest"),
              ElementsAre(L"suggest.rud.example/query?q=%c3%bcber%20a%26b&lang=de"));
  EXPECT_THAT(m_sink->received, ElementsAre(L"über a&b today"));
}

TEST_F(SuggestionRequests, ALateReplyNeverReplacesANewerOne) {
  HoldBack(L"old");
  Request(L"old");
  Request(L"new");
  ASSERT_TRUE(AwaitList());
  m_server.Release();
  PumpFor(300ms);
  EXPECT_THAT(m_sink->received, ElementsAre(L"new"));
}

TEST_F(SuggestionRequests, UnderWayEndWithTheirProvider) {
  HoldBack(L"slow");
  Request(L"slow");
  m_provider.Reset();
  EXPECT_EQ(LiveObjectCount(), 0U);
  m_server.Release();
  PumpFor(300ms);
  EXPECT_THAT(m_sink->received, IsEmpty());
}

TEST_F(SuggestionRequests, UnderWayAreDroppedWithTheReceiverTheyWereFor) {
  HoldBack(L"slow");
  Request(L"slow");
  m_provider->SetSink(nullptr);
  m_provider->SetSink(m_sink.Get());
  m_server.Release();
  PumpFor(300ms);
  EXPECT_THAT(m_sink->received, IsEmpty());
}

TEST_F(SuggestionRequests, ThatFailDeliverNothingAndSpoilNoLaterOne) {
  m_server.SetResponder([](const std::wstring& query) {
    CSuggestionServer::Reply reply = CSuggestionServer::Suggest({query, std::wstring(500, L'x')});
    if (query == L"error") reply.status = 503;
    if (query == L"cut") reply.isCut = true;
    if (query == L"html") reply.body = "<html>suggestCallBack(</html>);";
    if (query == L"nested") reply.body = "suggestCallBack(" + std::string(1 << 20, '[') + ");";
    if (query == L"long") reply = CSuggestionServer::Suggest(std::vector(150'000, query));
    return reply;
  });
  for (const wchar_t* query : {L"error", L"cut", L"html", L"nested"}) {
    Request(query);
    PumpFor(200ms);
  }
  Request(L"long");
  ASSERT_TRUE(AwaitList());
  EXPECT_THAT(m_sink->received, ElementsAre(L"long"));

  m_server.StopListening();
  EXPECT_EQ(m_provider->RequestSuggestions(L"refused"), S_OK);
  PumpFor(200ms);
  EXPECT_EQ(m_sink->received.size(), 1U);
}

TEST_F(SuggestionRequests, AreSwitchedOffForTheWholeProcess) {
  Settings().SetDword(kToolbarKey, L"EnableSearchSuggestions", 2);
  EXPECT_EQ(m_provider->RequestSuggestions(L"abc"), E_FAIL);
  Settings().SetDword(kToolbarKey, L"EnableSearchSuggestions", 1);
  ASSERT_EQ(Start(), S_OK);
  m_provider->SetSink(m_sink.Get());
  EXPECT_EQ(m_provider->RequestSuggestions(L"abc"), E_FAIL);
}

TEST_F(SuggestionRequests, AnswerEachFaultOfAReplyWithItsCode) {
  const std::pair<const wchar_t*, uint32_t> cases[] = {{L"", 0x8007370E},
                                                       {LR"(["a",["b"]])", 0x8007370E},
                                                       {L"suggestCallBack({a);", 0x8007000B},
                                                       {L"suggestCallBack([1]);", 0x800705B6},
                                                       {L"suggestCallBack([1,[{}]]);", 0x80004005}};
  for (const auto& [body, result] : cases) {
    EXPECT_EQ(m_provider->OnSuggestResponse(body), static_cast<HRESULT>(result)) << body;
  }
  EXPECT_THAT(m_sink->received, IsEmpty());
  // Where the text stops being JSON, in the reader's own words.
  EXPECT_THAT(Traces(), testing::Contains(testing::AllOf(HasSubstr(L"Line 1, Column 2"),
                                                         HasSubstr(L"object member name"))));
}

}  // namespace
}  // namespace vo
