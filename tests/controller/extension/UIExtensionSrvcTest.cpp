#include <algorithm>
#include <array>
#include <functional>
#include <thread>

#include "controller/extension/Referer.h"
#include "platform/common/ImportPatch.h"
#include "platform/host/services/SmallServices.h"
#include "support/Bstr.h"
#include "tests/controller/toolbar/ToolbarTest.h"
#include "tests/support/AllocationFault.h"

namespace vo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class ExtensionService : public ToolbarTest {
 protected:
  ExtensionService() { Start(); }

  [[nodiscard]] std::wstring ReplacementOf(RatingState page) {
    BlockPageModule replacement;
    const HRESULT result = Service().GetBlockPageModule(page, replacement);
    EXPECT_EQ(result, replacement.path.empty() ? S_FALSE : S_OK);
    return replacement.path;
  }

  [[nodiscard]] std::wstring ReportUrl() {
    Bstr url;
    Service().BuildSiteReportUrl(L"a.example", url.Put());
    return url.Text();
  }

  HMODULE m_module = GetModuleHandleW(L"user32.dll");
};

TEST_F(ExtensionService, SpendsAnIdOnlyOnAClientThatItTakes) {
  const auto client = MakeObject<CRecordingClient>();
  UIExtClientId id = 0;
  EXPECT_EQ(Service().UnregisterClient(0), E_INVALIDARG);
  EXPECT_EQ(Service().RegisterClient(nullptr, client.Get(), kUIExtClientToolbarEvents, &id),
            E_INVALIDARG);
  EXPECT_EQ(Service().RegisterClient(nullptr, client.Get(), kUIExtClientKind4, &id), E_INVALIDARG);
  EXPECT_EQ(Service().RegisterClient(m_module, nullptr, kUIExtClientKind1, &id), E_INVALIDARG);
  EXPECT_EQ(Service().RegisterClient(m_module, client.Get(), 0, &id), E_FAIL);
  EXPECT_EQ(id, 0U);

  EXPECT_EQ(Register(Service(), kUIExtClientKind8, nullptr), 1U);
  EXPECT_EQ(Register(Service(), 16), 2U);
  EXPECT_EQ(Service().UnregisterClient(2), S_OK);
  EXPECT_EQ(Service().UnregisterClient(2), S_OK);
  EXPECT_EQ(Service().UnregisterClient(3), E_INVALIDARG);
  EXPECT_EQ(Register(Service(), kUIExtClientKind1), 3U);
}

// Counts without allocating, so that it can be told while memory runs out.
class CCountingClient final : public CObject<IUIExtensionClient> {
 public:
  HRESULT OnFirstToolbarEvent() noexcept override {
    ++told;
    if (onFirst) onFirst();
    return S_OK;
  }

  uint32_t told = 0;
  std::function<void()> onFirst;
};

TEST_F(ExtensionService, TellsEachClientOfTheFirstToolbarEventOnceThoughMemoryRanOut) {
  for (uint32_t skip = 0;; ++skip) {
    const auto service = MakeObject<CUIExtensionSrvc>();
    const std::array clients{MakeObject<CCountingClient>(), MakeObject<CCountingClient>()};
    UIExtClientId id = 0;
    ASSERT_EQ(service->RegisterClient(m_module, clients[0].Get(), kUIExtClientKind1, &id), S_OK);
    ASSERT_EQ(service->RegisterClient(m_module, clients[1].Get(), kUIExtClientToolbarEvents, &id),
              S_OK);
    bool struck = false;
    {
      const CAllocationFault fault{skip};
      try {
        std::ignore = service->GetToolbarEventClients();
      } catch (const std::bad_alloc&) {
      }
      struck = fault.HasStruck();
    }
    std::ignore = service->GetToolbarEventClients();
    std::ignore = service->GetToolbarEventClients();
    for (const auto& client : clients) EXPECT_EQ(client->told, 1U) << "allocation " << skip;
    service->Uninitialize();
    if (!struck) break;
  }
}

TEST_F(ExtensionService, TellsAClientOfTheFirstToolbarEventOnceWhenTheNextComesMeanwhile) {
  const std::array clients{MakeObject<CCountingClient>(), MakeObject<CCountingClient>()};
  // As from a dialog that the client shows, whose loop the next toolbar event reaches.
  clients[0]->onFirst = [&] {
    if (clients[0]->told == 1) std::ignore = Service().GetToolbarEventClients();
  };
  UIExtClientId id = 0;
  for (const auto& client : clients) {
    ASSERT_EQ(Service().RegisterClient(m_module, client.Get(), kUIExtClientKind1, &id), S_OK);
  }
  std::ignore = Service().GetToolbarEventClients();
  for (const auto& client : clients) EXPECT_EQ(client->told, 1U);
}

TEST_F(ExtensionService, SearchesAClientsModuleOnlyWhileItIsRegistered) {
  const auto isSearched = [&] {
    return AtlRemoveResourceInstance(m_module) && AtlAddResourceInstance(m_module);
  };
  const UIExtClientId id = Register(Service(), kUIExtClientKind1, m_module);
  EXPECT_TRUE(isSearched());
  Service().UnregisterClient(id);
  EXPECT_FALSE(isSearched());

  Register(Service(), kUIExtClientKind1, m_module);
  Service().Uninitialize();
  EXPECT_FALSE(isSearched());
}

TEST_F(ExtensionService, KeepsItemsForAsLongAsTheirClient) {
  EXPECT_EQ(Service().SetItem(1, 7, L"text", 0, 0), E_INVALIDARG);
  const UIExtClientId id = Register(Service(), kUIExtClientKind1);
  EXPECT_EQ(Service().SetItem(id, 7, nullptr, 0, 0), E_INVALIDARG);
  EXPECT_EQ(Service().SetItem(id, 7, L"text", 0, 0), S_OK);
  EXPECT_EQ(Service().SetItem(id, 7, nullptr, 1, 2), S_OK);
  EXPECT_EQ(Service().RemoveItem(id, 7), S_OK);
  EXPECT_EQ(Service().RemoveItem(id, 7), S_FALSE);

  Service().SetItem(id, 7, L"text", 0, 0);
  Service().UnregisterClient(id);
  EXPECT_EQ(Service().RemoveItem(id, 7), S_FALSE);
  EXPECT_EQ(Service().SetClientValue(id, 1), S_OK);
}

TEST_F(ExtensionService, LetsAClientReplaceTwoBlockPagesUntilItLeaves) {
  const UIExtClientId first = Register(Service(), kUIExtClientKind1);
  const UIExtClientId second = Register(Service(), kUIExtClientKind1, m_module);
  const UIExtClientId bare = Register(Service(), kUIExtClientKind1, nullptr);
  EXPECT_EQ(Service().SetBlockPageModule(first, kRatingPageBad, L"x"), E_INVALIDARG);
  EXPECT_EQ(Service().SetBlockPageModule(bare + 1, kRatingKnownBad, L"x"), E_INVALIDARG);
  EXPECT_EQ(Service().SetBlockPageModule(bare, kRatingKnownBad, nullptr), E_FAIL);
  EXPECT_EQ(ReplacementOf(kRatingKnownBad), L"");

  EXPECT_EQ(Service().SetBlockPageModule(first, kRatingSuspicious, L"C:\\first.dll"), S_OK);
  EXPECT_EQ(Service().SetBlockPageModule(first, kRatingKnownBad, L"C:\\first.dll"), S_OK);
  EXPECT_EQ(Service().SetBlockPageModule(second, kRatingKnownBad, nullptr), S_OK);
  EXPECT_THAT(ToLower(ReplacementOf(kRatingKnownBad)), EndsWith(L"\\user32.dll"));

  Service().UnregisterClient(second);
  EXPECT_EQ(ReplacementOf(kRatingKnownBad), L"");
  EXPECT_EQ(ReplacementOf(kRatingSuspicious), L"C:\\first.dll");
}

DWORD WINAPI RefuseModuleName(HMODULE, LPWSTR, DWORD) {
  SetLastError(ERROR_ACCESS_DENIED);
  return 0;
}

DWORD WINAPI GiveTooLongModuleName(HMODULE, LPWSTR name, DWORD size) {
  std::fill_n(name, size, L'x');
  name[size - 1] = L'\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

TEST_F(ExtensionService, TracesWhyAClientsModuleGaveNoNameForABlockPage) {
  const struct {
    decltype(&GetModuleFileNameW) lookup;
    const wchar_t* error;
  } cases[] = {{RefuseModuleName, L"0x80070005"}, {GiveTooLongModuleName, L"0x8007007A"}};
  const UIExtClientId id = Register(Service(), kUIExtClientKind1, m_module);
  for (const auto& [lookup, error] : cases) {
    {
      const standin::CImportPatch patch{GetModuleHandleW(nullptr), "GetModuleFileNameW", lookup};
      EXPECT_EQ(Service().SetBlockPageModule(id, kRatingKnownBad, nullptr), E_FAIL);
    }
    EXPECT_THAT(Traces(), Contains(AllOf(HasSubstr(L"ClientRegistry.cpp("), EndsWith(error))));
    EXPECT_EQ(ReplacementOf(kRatingKnownBad), L"");
  }
}

class CPairs final : public CObject<INameValueEnumerator> {
 public:
  using Pair = std::pair<const wchar_t*, const wchar_t*>;
  explicit CPairs(std::vector<Pair> pairs) : m_pairs{std::move(pairs)} {}

  HRESULT GetPair(uint32_t index, BSTR* name, BSTR* value) noexcept override {
    *name = SysAllocString(m_pairs[index].first);
    *value = SysAllocString(m_pairs[index].second);
    return S_OK;
  }
  HRESULT GetCount(uint32_t* count) noexcept override {
    *count = static_cast<uint32_t>(m_pairs.size());
    return S_OK;
  }

 private:
  const std::vector<Pair> m_pairs;
};

TEST_F(ExtensionService, SendsPingsWithThePairsThatAreWhole) {
  const auto send = [&](std::vector<CPairs::Pair> pairs) {
    return Service().SendEventWithPairs(11030, 4, MakeObject<CPairs>(std::move(pairs)).Get(), true);
  };
  EXPECT_EQ(Service().SendEventWithPairs(11030, 4, nullptr, true), E_INVALIDARG);
  EXPECT_EQ(send({}), E_INVALIDARG);
  EXPECT_HRESULT_SUCCEEDED(
      send({{L"A", L"1"}, {L"B", nullptr}, {nullptr, L"3"}, {L"", L"4"}, {L"E", L"5"}}));
  EXPECT_HRESULT_SUCCEEDED(Service().SendEvent(11012, 2, false));
  EXPECT_THAT(probe::Records("ping"), ElementsAre(L"11030 4 (1,0) A=1 E=5", L"11012 2 (0,0)"));
}

TEST_F(ExtensionService, OpensTheReportWithTheCurrentPageAsReferer) {
  Window().Visit(L"https://ann:secret@shop.example/basket");
  EXPECT_EQ(Service().OpenSiteReport(nullptr, true, false), E_FAIL);
  EXPECT_EQ(Service().OpenSiteReport(L"", true, false), E_FAIL);
  EXPECT_EQ(Service().BuildSiteReportUrl(nullptr, Bstr{}.Put()), E_INVALIDARG);
  EXPECT_EQ(Service().OpenSiteReport(L"a.example/x y", true, false), S_OK);
  EXPECT_EQ(Service().OpenSiteReport(L"b.example", false, true), S_OK);
  EXPECT_EQ(Service().OpenSiteReport(L"https://ann:secret@shop.example/", false, true), S_OK);

  const std::wstring server = standin::kReportServer;
  EXPECT_THAT(probe::Records("host.Navigate"),
              ElementsAre(testing::AllOf(StartsWith(server + L"?url=a.example%2Fx%20y&"),
                                         EndsWith(L" [new window]")),
                          testing::AllOf(StartsWith(server + L"?url=b.example&"),
                                         testing::Not(EndsWith(L"]"))),
                          StartsWith(server + L"?url=https:%2F%2Fshop.example%2F&")));
  EXPECT_THAT(probe::Records("host.NavigateHeaders"),
              ElementsAre(L"Referer: https://shop.example/basket \r\n"));
}

// Another thread calls the service while the host is being asked for the window's browser. The
// wait is the system's, since the test's clock stands still.
TEST_F(ExtensionService, AsksTheHostForTheBrowserWithItsLockFree) {
  const struct {
    const char* name;
    std::function<HRESULT(CUIExtensionSrvc&)> operation;
    HRESULT result;
  } cases[] = {
      {"OpenSiteReport",
       [](auto& service) { return service.OpenSiteReport(L"a.example", false, true); }, S_OK},
      {"ShowReportSiteDialog",
       [](auto& service) { return service.ShowReportSiteDialog(kPageUrl, kRatingSafe); }, E_ABORT},
  };
  probe::Fail("ORVHTML.DoModal", {.result = E_ABORT});
  for (const auto& [name, operation, result] : cases) {
    StartIn(kBrowserTypeIE);
    const UniqueHandle otherIsIn{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::thread other;
    bool wasIn = false;
    Host().Services().WhileLookingUp([&](const GUID& iid) {
      if (iid != IID_IBrowserWindow || other.joinable()) return;
      other = std::thread{[&] {
        EXPECT_EQ(Service().SetClientValue(1, 2), S_OK);
        SetEvent(otherIsIn.Get());
      }};
      wasIn = WaitForSingleObject(otherIsIn.Get(), 5000) == WAIT_OBJECT_0;
    });
    EXPECT_EQ(operation(Service()), result) << name;
    Host().Services().WhileLookingUp(nullptr);
    ASSERT_TRUE(other.joinable()) << name;
    other.join();
    EXPECT_TRUE(wasIn) << name;
  }
}

TEST_F(ExtensionService, ReportsOnAVeryLongAddressWithoutItsEnd) {
  const std::wstring site = L"https://a.example/" + std::wstring(100'000, L'x');
  Window().Visit(site);
  EXPECT_EQ(Service().OpenSiteReport(site.c_str(), false, false), S_OK);
  const auto navigated = probe::Records("host.Navigate");
  ASSERT_THAT(navigated, ElementsAre(StartsWith(std::wstring{standin::kReportServer} + L"?url=")));
  EXPECT_LT(navigated[0].size(), site.size());
  EXPECT_THAT(probe::Records("host.NavigateHeaders"),
              ElementsAre(L"Referer: " + site.substr(0, 255) + L" \r\n"));
}

TEST_F(ExtensionService, AsksTheSettingsForTheReportServerOnlyWhereTheHostHasNoService) {
  Settings().SetString(L"Pelago\\Config", L"ReportServer", L"https://first.example/r");
  probe::Fail("host.GetReportServer");
  EXPECT_EQ(ReportUrl(), L"");
  EXPECT_EQ(Service().OpenSiteReport(L"a.example", true, false), E_FAIL);

  Host().Services().Remove<IPageInfoSrvc>();
  EXPECT_THAT(ReportUrl(), StartsWith(L"https://first.example/r?url=a.example"));

  Settings().SetString(L"Pelago\\Config", L"ReportServer", L"https://second.example/r");
  EXPECT_THAT(ReportUrl(), StartsWith(L"https://first.example/r?"));
}

using ExtensionServiceStart = ToolbarTest;

TEST_F(ExtensionServiceStart, IsAFailureWhenTheHostAnswersAnythingButZeroToItsRegistration) {
  probe::Fail("host.RegisterWindowService", {.result = S_FALSE, .times = 1});
  Start();
  EXPECT_FALSE(m_toolbar->GetExtensionService());
  EXPECT_FALSE(Host().Services().Find<IUIExtensionSrvc>(Window().Id()));
  EXPECT_THAT(Traces(),
              Contains(AllOf(HasSubstr(L"UIControllerImpl.cpp("), EndsWith(L"0x80004005"))))
      << "the toolbar hears of it";
}

TEST(Referer, NamesOnlyAWebPageAndNeverItsCredentials) {
  const std::wstring longUrl = L"https://a.example/" + std::wstring(282, L'x');
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"https://a.example/p?q=me@b.example", L"https://a.example/p?q=me@b.example"},
      {L"https://ann:p@ss@a.example:8443/p", L"https://a.example:8443/p"},
      {L"https://" + std::wstring(300, L'u') + L"@a.example/", L"https://a.example/"},
      {longUrl, longUrl.substr(0, 255)},
      {L"https://a.example/\r\nCookie: x=1", L""},
      {L"https://a.example/\n", L""},
      {L"https://a.example/\x7F", L""},
      {L"https://ann:secret@a.example:port/", L""},
      {L"ABOUT:blank", L""},
      {L"RES://voUICtlr.loc/KNOWNBADREDIRECT.HTML", L""},
      {L"", L""},
  };
  for (const auto& [page, referer] : cases) {
    EXPECT_EQ(BuildRefererHeader(page, L"res://"),
              referer.empty() ? L"" : L"Referer: " + referer + L" \r\n");
  }
  EXPECT_NE(BuildRefererHeader(L"https://a.example/", L""), L"");
}

}  // namespace
}  // namespace vo
