#include "browsers/SearchProviderImpl.h"
#include "browsers/chrome/ExtensionIds.h"
#include "browsers/portal/PortalLink.h"
#include "platform/openservice/OpenServiceManager.h"
#include "platform/setup/Installer.h"
#include "platform/setup/InternetExplorer.h"
#include "sdk/OpenService.h"
#include "support/Bstr.h"
#include "support/Format.h"
#include "tests/browsers/UserTest.h"

namespace vo {
namespace {

constexpr wchar_t kHooksKey[] = LR"(Software\Microsoft\Internet Explorer\URLSearchHooks)";

class SearchProviderTest : public UserTest {
 protected:
  SearchProviderTest() { standin::SetUpInternetExplorer(); }

  ComPtr<ISearchProvider> Provider() {
    ComPtr<ISearchProvider> provider;
    EXPECT_EQ(CSearchProviderImpl::CreateInstance(&Window().Browser(), provider.Put()), S_OK);
    return provider;
  }

  // Empty after E_FAIL.
  std::wstring DefaultName() {
    Bstr name;
    const HRESULT result = Provider()->get_defaultProvider(name.Put());
    EXPECT_EQ(result, name ? S_OK : E_FAIL);
    return name.Text();
  }

  static void SetScopeValue(const wchar_t* scope, const wchar_t* name, const wchar_t* text) {
    const CRegistryKey key = TestKey(HKEY_CURRENT_USER, JoinPath(standin::kSearchScopesKey, scope));
    ASSERT_EQ(key.SetString(name, text), ERROR_SUCCESS);
  }

  const std::wstring m_scopes =
      ReadTokenUserSid() + LR"(\Software\Microsoft\Internet Explorer\SearchScopes)";
  standin::COpenServiceRegistration m_openServices;
};

TEST_F(SearchProviderTest, ANewProviderCanBeFoundAndMadeTheDefault) {
  bool installed = true;
  EXPECT_EQ(Provider()->IsProviderInstalled(L"Ours", installed), E_FAIL);
  EXPECT_FALSE(installed);
  EXPECT_EQ(Provider()->SetDefaultProvider(L"Ours"), E_FAIL);
  EXPECT_EQ(DefaultName(), L"Example Search");

  ASSERT_EQ(Provider()->AddProvider(L"Ours", L"find", L"suggest"), S_OK);
  const std::wstring own = m_scopes + LR"(\{B100006B-7F3C-4E21-9B6D-00000000006B}: )";
  EXPECT_THAT(probe::Records("broker"),
              ElementsAre(own + L"DisplayName = Ours",
                          own + L"FaviconPath = " + m_sandbox.Layout().programFolder +
                              LR"(\images\misc\Talvor.ico)",
                          own + L"URL = find", own + L"SuggestionsURL_JSON = suggest"));

  EXPECT_EQ(Provider()->IsProviderInstalled(L"OURS", installed), S_OK);
  EXPECT_TRUE(installed);
  EXPECT_EQ(Provider()->SetDefaultProvider(L"Ours"), S_OK);
  EXPECT_EQ(DefaultName(), L"Ours");
  EXPECT_THAT(probe::Records("openService"),
              ElementsAre(L"x-osid:1:search:%7BB100006B-7F3C-4E21-9B6D-00000000006B%7D"));
}

TEST_F(SearchProviderTest, ANewProviderGetsNoIconWithoutTheInstallationFolder) {
  const CRegistryKey folders = TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath());
  for (const bool removed : {false, true}) {
    if (removed) {
      ASSERT_EQ(RegDeleteValueW(folders.Get(), L"INSTALLDIR64"), ERROR_SUCCESS);
    } else {
      ASSERT_EQ(folders.SetString(L"INSTALLDIR64", L""), ERROR_SUCCESS);
    }
    const std::wstring name = removed ? L"Removed" : L"Empty";
    ASSERT_EQ(Provider()->AddProvider(name.c_str(), L"find", L"suggest"), S_OK);
    const std::wstring own = m_scopes + LR"(\{B100006B-7F3C-4E21-9B6D-00000000006B}: )";
    EXPECT_THAT(probe::TakeRecords("broker"),
                ElementsAre(own + L"DisplayName = " + name, own + L"URL = find",
                            own + L"SuggestionsURL_JSON = suggest"));
    EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"gets no icon")));
  }
}

TEST_F(SearchProviderTest, AnInstalledProviderOnlyGetsTheNewAddresses) {
  SetScopeValue(L"old", nullptr, L"Sûr");
  SetScopeValue(L"old", L"DisplayName", L"Other");
  ASSERT_EQ(Provider()->AddProvider(L"SÛR", L"find", nullptr), S_OK);
  EXPECT_THAT(probe::Records("broker"), ElementsAre(m_scopes + LR"(\old: URL = find)",
                                                    m_scopes + LR"(\old: SuggestionsURL_JSON = )"));
}

TEST_F(SearchProviderTest, AFailedWriteStopsNoOtherAndIsAnsweredUnlessItIsTheIcon) {
  uint32_t write = 0;
  for (const HRESULT expected : {E_ACCESSDENIED, S_OK, E_ACCESSDENIED, E_ACCESSDENIED}) {
    const std::wstring name = Format(L"Provider {}", write);
    probe::ClearFaults();
    probe::Fail("qkPipe.SendCommand", {.result = E_ACCESSDENIED, .skip = write++, .times = 1});
    EXPECT_EQ(Provider()->AddProvider(name.c_str(), L"find", L"suggest"), expected) << write;
    EXPECT_EQ(probe::TakeRecords("broker").size(), 3U);
  }
}

TEST_F(SearchProviderTest, TheBrokerSetsTheDefaultOnlyWhereInternetExplorerWillNot) {
  const struct {
    uint32_t version;
    const char* failing;
    HRESULT failure;
    HRESULT result;
    bool brokered;
  } cases[] = {
      {8, "none", S_OK, S_OK, false},
      {7, "none", S_OK, S_OK, true},
      {7, "qkPipe.OpenChannel", E_ABORT, E_ABORT, false},
      {11, "OpenService.SetDefault", E_ABORT, S_OK, true},
      {11, "OpenService.SetDefault", kOpenServiceDeclined, kOpenServiceDeclined, false},
      {11, "OpenService.GetServiceByID", E_ABORT, E_ABORT, false},
      {11, "OpenService.CreateManager", E_ABORT, E_ABORT, false},
  };
  SetScopeValue(L"ours", L"DisplayName", L"Ours");
  for (const auto& [version, failing, failure, result, brokered] : cases) {
    SCOPED_TRACE(testing::Message{} << version << " " << failing);
    SetScopeValue(L"", L"DefaultScope", L"none");
    Host().Profile().majorVersion = version;
    probe::Fail(failing, {.result = failure});
    EXPECT_EQ(Provider()->SetDefaultProvider(L"Ours"), result);
    EXPECT_EQ(DefaultName(), SUCCEEDED(result) ? L"Ours" : L"");
    EXPECT_EQ(probe::TakeRecords("broker").size(), brokered ? 1U : 0U);
    probe::ClearFaults();
  }

  standin::ProtectInternetExplorerDefaults();
  EXPECT_EQ(Provider()->SetDefaultProvider(L"Ours"), S_OK);
  EXPECT_THAT(probe::Records("broker"), ElementsAre(m_scopes + L": DefaultScope = ours"));
}

TEST_F(SearchProviderTest, OfTheNamelessDefaultsOnlyTheBuiltInOneIsKnown) {
  SetScopeValue(L"", L"DefaultScope", L"nameless");
  SetScopeValue(L"nameless", L"URL", L"https://other.example/?q={searchTerms}");
  EXPECT_EQ(DefaultName(), L"");
  SetScopeValue(L"nameless", L"URL", L"http://www.bing.com/search?q={searchTerms}");
  EXPECT_EQ(DefaultName(), L"Bing");
}

TEST_F(SearchProviderTest, TheOtherSearchHooksAreWrittenAgainBehindTheFirst) {
  const CRegistryKey hooks = TestKey(HKEY_CURRENT_USER, kHooksKey);
  ASSERT_EQ(hooks.SetString(L"{A}", L""), ERROR_SUCCESS);
  ASSERT_EQ(hooks.SetString(L"{B}", L""), ERROR_SUCCESS);
  ASSERT_EQ(hooks.SetDword(L"0", 1), ERROR_SUCCESS);
  Bstr first;
  EXPECT_EQ(Provider()->GetFirstUrlSearchHook(first.Put()), S_OK);
  EXPECT_THAT(first.Text(), testing::AnyOf(L"{A}", L"{E1000002-7F3C-4E21-9B6D-000000000002}"));

  // Not every registry lists values in the order of their making, so the moves are watched.
  const standin::CImportPatch watch{GetModuleHandleW(nullptr), "RegDeleteValueW",
                                    +[](HKEY key, const wchar_t* name) {
                                      probe::Record("moved", name);
                                      return standin::SystemFunction<decltype(RegDeleteValueW)>(
                                          L"advapi32", "RegDeleteValueW")(key, name);
                                    }};
  EXPECT_EQ(Provider()->SetFirstUrlSearchHook(L"{b}"), S_OK);
  EXPECT_THAT(probe::TakeRecords("moved"),
              testing::UnorderedElementsAre(L"{A}", L"{E1000002-7F3C-4E21-9B6D-000000000002}"));
  EXPECT_EQ(Provider()->SetFirstUrlSearchHook(L"{C}"), S_OK);
  for (const wchar_t* hook : {L"{A}", L"{B}", L"{C}"}) {
    std::wstring text;
    EXPECT_EQ(hooks.QueryString(hook, text), ERROR_SUCCESS) << hook;
  }

  ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, kHooksKey), ERROR_SUCCESS);
  EXPECT_EQ(Provider()->SetFirstUrlSearchHook(L"{A}"), E_FAIL);
  EXPECT_EQ(Provider()->GetFirstUrlSearchHook(first.Put()), E_FAIL);
}

TEST_F(SearchProviderTest, AHookThatCannotBeWrittenDisturbsNoOther) {
  const standin::CImportPatch readOnly{
      GetModuleHandleW(nullptr), "RegSetValueExW",
      +[](HKEY, const wchar_t*, DWORD, DWORD, const BYTE*, DWORD) { return ERROR_ACCESS_DENIED; }};
  EXPECT_EQ(Provider()->SetFirstUrlSearchHook(L"{A}"), E_FAIL);
  Bstr first;
  EXPECT_EQ(Provider()->GetFirstUrlSearchHook(first.Put()), S_OK);
  EXPECT_EQ(first.Text(), L"{E1000002-7F3C-4E21-9B6D-000000000002}");
}

TEST_F(SearchProviderTest, ChromeUsesOursByItsSettingOrByTheExtension) {
  UseBrowser(kBrowserTypeChrome);
  EXPECT_EQ(DefaultName(), L"");
  Chrome().WriteExtensions({{kHomePageExtensionId}});
  EXPECT_EQ(DefaultName(), L"");
  Chrome().WriteExtensions({{kSafeSearchExtensionId, false}});
  EXPECT_EQ(DefaultName(), L"");
  Chrome().WriteExtensions({{kSafeSearchExtensionId}});
  EXPECT_EQ(DefaultName(), L"Talvor Safe Search");
  Chrome().Write(R"({"icon_url": "",
                     "name": "Talvor Safe Search",
                     "extensions": {"settings": {"other": {"state": 1}}}})");
  EXPECT_EQ(DefaultName(), L"Talvor Safe Search");
}

TEST_F(SearchProviderTest, ChromeIsSentToThePortalToChangeItsDefault) {
  UseBrowser(kBrowserTypeChrome);
  std::wstring portal;
  ASSERT_EQ(BuildPortalLinkUrl(portal, kBrowserTypeChrome), S_OK);
  EXPECT_EQ(Provider()->SetDefaultProvider(L"Example Search"), S_OK);
  EXPECT_THAT(probe::Records("host.Navigate"), ElementsAre(portal));

  probe::Fail("host.Navigate", {.result = E_ABORT});
  EXPECT_EQ(Provider()->SetDefaultProvider(L"Example Search"), E_FAIL);
  EXPECT_THAT(probe::Records("broker"), IsEmpty());
}

TEST_F(SearchProviderTest, FirefoxCanOnlyNoteThePreviousDefault) {
  UseBrowser(kBrowserTypeFirefox);
  const ComPtr<ISearchProvider> provider = Provider();
  bool installed = true;
  Bstr hook;
  EXPECT_EQ(provider->AddProvider(L"Ours", L"find", L"suggest"), E_FAIL);
  EXPECT_EQ(provider->IsProviderInstalled(L"Example Search", installed), E_FAIL);
  EXPECT_EQ(provider->SetDefaultProvider(L"Example Search"), E_FAIL);
  EXPECT_EQ(provider->GetFirstUrlSearchHook(hook.Put()), E_FAIL);
  EXPECT_EQ(provider->SetFirstUrlSearchHook(L"{A}"), E_FAIL);
  EXPECT_EQ(DefaultName(), L"");

  EXPECT_EQ(provider->SavePreviousDefault(L"Theirs"), S_OK);
  probe::Fail("qkConf.CommitKey");
  EXPECT_EQ(provider->SavePreviousDefault(L"Lost"), E_FAIL);
  EXPECT_EQ(Settings().String(m_userKey, L"PrevDSPForIE"), L"Theirs");
}

TEST_F(SearchProviderTest, RefusesWhatIsMissing) {
  EXPECT_EQ(Provider()->AddProvider(nullptr, L"find", L""), E_INVALIDARG);
  EXPECT_EQ(Provider()->AddProvider(L"Ours", nullptr, L""), E_INVALIDARG);
  EXPECT_EQ(Provider()->SetDefaultProvider(nullptr), E_INVALIDARG);

  ComPtr<ISearchProvider> provider;
  EXPECT_EQ(CSearchProviderImpl::CreateInstance(nullptr, provider.Put()), E_INVALIDARG);
  probe::Fail("host.GetBrowserType", {.result = E_ABORT});
  EXPECT_EQ(CSearchProviderImpl::CreateInstance(&Window().Browser(), provider.Put()), E_ABORT);
  EXPECT_FALSE(provider);
}

}  // namespace
}  // namespace vo
