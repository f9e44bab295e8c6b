#include "platform/common/ImportPatch.h"
#include "platform/common/StandIn.h"
#include "runtime/product/ProductInfo.h"
#include "search/webdata/WDPClient.h"
#include "search/webdata/WebDataProviderSrvcImpl.h"
#include "support/Bstr.h"
#include "support/Format.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

using testing::Contains;

std::wstring g_config;

BSTR WINAPI RefuseText(const OLECHAR*, UINT) { return nullptr; }

std::optional<AnnotationConfig> LoadTestConfig() { return ParseAnnotationConfig(g_config); }

class WebData : public HostTest {
 protected:
  WebData() { EXPECT_EQ(CWebDataProviderSrvcImpl::CreateInstance(m_service), S_OK); }

  void Configure(std::wstring_view search) {
    g_config = Format(LR"({{"pelago": {{"search": {{{}}}}}}})", search);
    m_service = MakeObject<CWebDataProviderSrvcImpl>(LoadTestConfig);
  }

  // The domain's name, or the result.
  std::wstring LookUp(const std::wstring& url) const {
    ComPtr<IAnnotationData> data;
    const HRESULT result = m_service->GetProviderForUrl(url.c_str(), data.Put());
    Bstr name;
    if (data) data->GetName(name.Put());
    return result == S_OK ? name.Text() : Format(L"{:x}", static_cast<uint32_t>(result));
  }

  ComPtr<IAnnotationData> Domain(const wchar_t* name) const {
    ComPtr<IAnnotationData> data;
    m_service->GetProviderByName(name, data.Put());
    return data;
  }

  ComPtr<IWebDataProviderSrvc> m_service;
};

TEST_F(WebData, KnowsTheSupportSiteByItsOwnAddressOnly) {
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"web-data provider service starts")));
  const std::wstring longPath(100'000, L'a');
  EXPECT_EQ(LookUp(L"https://SUPPORT.talvor.example"), L"talvorsupp");
  EXPECT_EQ(LookUp(L"https://support.talvor.example/" + longPath), L"talvorsupp");
  EXPECT_EQ(LookUp(L"http://www.talvor.example/support/v2_kb_17.html"), L"talvorsupp");
  EXPECT_EQ(LookUp(L"https://www.talvor.example/support/upgrade.html?a"), L"talvorsupp");
  EXPECT_EQ(LookUp(L"https://www.talvor.example/support/" + longPath), L"1");
  EXPECT_EQ(LookUp(L"https://a.example/?https://support.talvor.example/"), L"1");
  EXPECT_EQ(LookUp(L"https://support.talvor.example.a.example/"), L"1");
  EXPECT_EQ(LookUp(L"https://support.talvor.example@a.example/"), L"1");
  EXPECT_TRUE(Domain(L"talvormdownload"));
  EXPECT_FALSE(Domain(L"TALVORSUPP"));
}

TEST_F(WebData, StopsAtTheFirstRuleThatMatchesOrIsMalformed) {
  Configure(
      LR"("annotation": {"a": {}, "b": {}}, "urls": {
      "3": {"domain": "a", "list": ["(", "late"]},
      "2": {"domain": "a", "list": ["one", "two", 5]},
      "1": {"domain": "b", "list": ["one"]},
      "0": {"domain": "gone", "list": ["three"]}})");
  EXPECT_EQ(LookUp(L"one"), L"b");
  EXPECT_EQ(LookUp(L"two"), L"a");
  EXPECT_EQ(LookUp(L"three"), L"80070490");
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"No annotation domain gone")));
  EXPECT_EQ(LookUp(L"late"), L"8007000b");
}

TEST_F(WebData, TriesAgainWhileTheConfigurationHasNoDomain) {
  Configure(L"not JSON");
  EXPECT_FALSE(Domain(L"a"));
  g_config = LR"({"pelago": {"search": {"annotation": {"a": {}}}}})";
  EXPECT_TRUE(Domain(L"a"));
}

TEST_F(WebData, ReadsStripTextsAndLeavesOutRulesWithoutAList) {
  Configure(
      LR"("urls": {"a": {"list": "x", "URLStripFront": "ab(c)d(e)f(c)g"}, "b": {"list": []}, "c": {},
                         "d": {"list": ["x", "x"], "URLStripFront": "a(bc)d"}})");
  const std::vector<UrlRule> rules = LoadTestConfig()->rules;
  ASSERT_EQ(rules.size(), 2U);
  EXPECT_EQ(rules[0].stripFront + L' ' + rules[0].stripFrontVariant, L"abdfg abcd(e)f(c)g");
  EXPECT_THAT(rules[0].patterns, IsEmpty());
  EXPECT_EQ(rules[1].stripFront + L' ' + rules[1].stripFrontVariant, L"a(bc)d ");
  EXPECT_THAT(rules[1].patterns, ElementsAre(L"x"));
}

TEST_F(WebData, FindsSubFramesAndParseDelays) {
  Configure(
      LR"("annotation": {"a": {}, "b": {"SubFrameDetectionPattern": "/Frame",
      "ParseDelay": ",h.example/;,x.example/;1,h.example/;500"}})");
  Bstr name;
  EXPECT_EQ(m_service->FindProvider(L"https://h.example/Frame1", name.Put()), S_OK);
  EXPECT_EQ(name.View(), L"b");
  EXPECT_EQ(m_service->FindProvider(L"https://h.example/frame1", name.Put()), S_FALSE);
  {
    const standin::CImportPatch noText{GetModuleHandleW(nullptr), "SysAllocStringLen", RefuseText};
    EXPECT_EQ(m_service->FindProvider(L"https://h.example/Frame1", name.Put()), E_OUTOFMEMORY);
  }
  EXPECT_FALSE(name);

  int32_t delay = 0;
  EXPECT_EQ(Domain(L"b")->GetParseDelay(L"https://h.example:81/?q", &delay), S_OK);
  EXPECT_EQ(Domain(L"b")->GetParseDelay(L"https://h.example/other", &delay), E_FAIL);
  EXPECT_EQ(Domain(L"a")->GetParseDelay(L"https://h.example/", &delay), E_FAIL);
  EXPECT_EQ(delay, 500);
}

TEST_F(WebData, ReadsAScriptFileOnceAndFailsOnAnEmptyOne) {
  Configure(
      LR"("common": {"1": {"default": "x.js", "content": "common();"}, "2": {"default": null}},
                "annotation": {"a": {"ScriptFileNameDefault": "a.js"}})");
  const ComPtr<IAnnotationData> data = Domain(L"a");
  const std::wstring file = JoinPath(m_sandbox.Layout().dataFolder, L"Scripts\\a.js");
  Bstr text;
  bool isContent = true;
  WriteTestFile(file, "");
  EXPECT_EQ(data->GetScript(UIHost(), 0, text.Put(), &isContent), E_FAIL);
  EXPECT_FALSE(isContent);

  for (const char* content : {"first()", "changed()"}) {
    WriteTestFile(file, content);
    EXPECT_EQ(data->GetScript(nullptr, 0, text.Put(), &isContent), S_OK);
    EXPECT_EQ(text.View(), L"first()");
    EXPECT_TRUE(isContent);
  }
  EXPECT_EQ(data->GetScript(nullptr, 1, text.Put(), &isContent), E_INVALIDARG);

  uint32_t count = 0;
  EXPECT_EQ(data->GetCommonCount(&count), S_OK);
  EXPECT_EQ(count, 1U);
  EXPECT_EQ(data->GetCommonItem(nullptr, 0, text.Put(), &isContent), S_OK);
  EXPECT_EQ(text.View(), L"common();");
}

TEST_F(WebData, PrefersTheHostsSourceOfScripts) {
  class CRefusingProvider final : public standin::CStandIn<IScriptFileProvider> {
    HRESULT GetScriptSource(IVoSharedScripts**) noexcept override { return E_ACCESSDENIED; }
  };
  const auto provider = MakeObject<CRefusingProvider>();
  ASSERT_EQ(UIHost()->RegisterService(SID_ScriptFileProvider, provider.Get()), S_OK);
  Configure(LR"("annotation": {"a": {"ScriptFileNameDefault": "a.js"}})");
  Bstr text;
  bool isContent = false;
  EXPECT_EQ(Domain(L"a")->GetScript(UIHost(), 0, text.Put(), &isContent), E_ACCESSDENIED);
  UIHost()->RevokeService(SID_ScriptFileProvider, provider.Get());
}

// Owns a variant that holds an array.
struct ArrayVariant : VARIANT {
  ArrayVariant() : VARIANT{} {}
  ArrayVariant(VARTYPE type, ULONG size) : VARIANT{} {
    vt = VT_ARRAY | type;
    parray = SafeArrayCreateVector(type, 0, size);
  }
  ArrayVariant(const ArrayVariant&) = delete;
  ~ArrayVariant() { VariantClear(this); }

  std::span<VARIANT> Elements() const {
    return {static_cast<VARIANT*>(parray->pvData), parray->rgsabound[0].cElements};
  }
};

// A null name stands for a number.
HRESULT Ask(std::initializer_list<const wchar_t*> names, std::vector<std::wstring>& values) {
  ArrayVariant list{VT_VARIANT, static_cast<ULONG>(names.size())};
  for (VARIANT* element = list.Elements().data(); const wchar_t* name : names) {
    element->vt = name ? VT_BSTR : VT_I8;
    element++->bstrVal = name ? SysAllocString(name) : reinterpret_cast<BSTR>(8);
  }
  const ArrayVariant request{VT_VARIANT, 1};
  EXPECT_EQ(VariantCopy(request.Elements().data(), &list), S_OK);
  ArrayVariant reply;
  const HRESULT result = CWDPClient::Answer(*request.parray, reply);
  if (SUCCEEDED(result)) {
    for (const VARIANT& value : reply.Elements()) values.emplace_back(value.bstrVal);
  }
  return result;
}

TEST_F(WebData, AnswersAPageWithTheValuesItNames) {
  std::vector<std::wstring> values;
  EXPECT_EQ(Ask({L"Product", L"VERSION", L"psn", nullptr}, values), S_OK);
  EXPECT_THAT(values, ElementsAre(L"Talvor Shield Plus", L"22.5.0.10", L"PSN7K2M4Q9X1", L""));
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"A name of variant type 20")));
  EXPECT_EQ(Ask({}, values), E_FAIL);
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"A page asked for 0 names")));
  EXPECT_EQ(Ask({L"a", L"b", L"c", L"d", L"e"}, values), E_FAIL);
  EXPECT_THAT(Traces(), Contains(HasSubstr(L"A page asked for 5 names")));

  const ArrayVariant request{VT_VARIANT, 1};
  ArrayVariant bytes{VT_UI1, 2};
  ASSERT_EQ(VariantCopy(request.Elements().data(), &bytes), S_OK);
  ArrayVariant reply;
  EXPECT_EQ(CWDPClient::Answer(*request.parray, reply), E_INVALIDARG);
}

TEST_F(WebData, AResponderNeedsTheServiceAndIsSwitchedOff) {
  ComPtr<IWDPClient> client;
  EXPECT_EQ(CWDPClient::CreateInstance(1, client, nullptr), E_INVALIDARG);
  EXPECT_EQ(CWDPClient::CreateInstance(1, client, UIHost()), S_FALSE);
  EXPECT_FALSE(client);
  UIHost()->RegisterService(IID_IWebDataProviderSrvc, m_service.Get());
  ASSERT_EQ(CWDPClient::CreateInstance(1, client, UIHost()), S_OK);
  UIHost()->RevokeService(IID_IWebDataProviderSrvc, m_service.Get());

  const ArrayVariant request{VT_VARIANT, 1};
  const ArrayVariant bytes{VT_UI1, 1};
  ArrayVariant result;
  EXPECT_EQ(client->OnMessage(L"VO_wdpGetData", &request, 1, &result), E_FAIL);
  EXPECT_EQ(client->OnMessage(L"vo_WDPGetData", &bytes, 1, &result), E_INVALIDARG);
  EXPECT_EQ(client->OnMessage(L"vo_WDPGetData", &request, 2, &result), E_INVALIDARG);
  EXPECT_EQ(client->OnMessage(L"other", &request, 1, &result), E_INVALIDARG);
  EXPECT_EQ(result.vt, VT_EMPTY);
}

}  // namespace
}  // namespace vo
