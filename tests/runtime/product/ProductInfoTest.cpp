#include <set>

#include "platform/setup/Installer.h"
#include "platform/setup/Product.h"
#include "runtime/product/Country.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/product/ProductRegistry.h"
#include "runtime/product/ProductUrl.h"
#include "runtime/product/ProductVersion.h"
#include "runtime/settings/SettingsKeys.h"
#include "support/Format.h"
#include "support/Text.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"
#include "tests/support/UserLocale.h"

namespace vo {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

constexpr LANGID kGerman = 0x0407;
constexpr GEOID kGermany = 94;
constexpr GEOID kBritain = 242;

class ProductInfoTest : public ProductTest {
 protected:
  static void SetProductValue(const wchar_t* name, const wchar_t* text) {
    ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, standin::ProductKeyPath()).SetString(name, text), 0);
  }

  static std::wstring Parameters(GEOID nation, HRESULT expected = S_OK) {
    UrlParameters p;
    EXPECT_EQ(GetUrlParameters(nation, p), expected);
    return Format(L"{}|{}|{}|{}|{}", p.prt, p.ver, p.geo, p.locale, p.chn);
  }
};

TEST_F(ProductInfoTest, AFreshInstallationKnowsWhatItIs) {
  EXPECT_EQ(GetProductName(), L"Talvor Shield Plus");
  ICONINFO icon{};
  ASSERT_TRUE(GetIconInfo(GetProductIcon(), &icon));
  const UniqueGdi<HBITMAP> colour{icon.hbmColor}, mask{icon.hbmMask};
  EXPECT_EQ(GetProductShortCode(), L"tspl2015");
  EXPECT_EQ(GetProductMajorVersion(), 22U);
  EXPECT_EQ(GetUiLanguageCode(), L"0901");
  EXPECT_EQ(GetSupportedCountry(), 244);
  EXPECT_EQ(Parameters(GetSupportedCountry()), L"TSPL|22.5.0.10|US|en_US|retail");
  EXPECT_FALSE(IsPartnerEdition() || IsStandaloneKeyvane());
  EXPECT_THAT(probe::Records("error"), IsEmpty());
}

TEST_F(ProductInfoTest, TheLanguageCodeAndTheVersionFolderAreTakenAsTheyAre) {
  probe::SetKnob("qkBase.Language", kGerman);
  EXPECT_EQ(GetUiLanguageCode(), L"0701") << "the language, then its variant";
  ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath())
                .SetString(L"INSTALLCACHEDIR", L"22.6.0.3"),
            0);
  EXPECT_EQ(GetVersionFolder(), L"22.6.0.3");
}

TEST_F(ProductInfoTest, ABrokenConfigurationFallsBackUntilItIsMended) {
  SetProductValue(L"PRODUCTNAME", L"From the registry");
  Settings().DeleteValue(kProductConfigurationKey, L"NameResID");
  EXPECT_EQ(GetProductName(), L"From the registry");
  EXPECT_THAT(probe::TakeRecords("error"), ElementsAre(L"0x80000100 kind 0"));
  EXPECT_EQ(GetProductIcon(), nullptr);
  EXPECT_EQ(GetProductShortCode(), L"");
  EXPECT_EQ(Parameters(0), L"OTH|22.5.0.10|US|en_US|retail");

  Settings().SetDword(kProductConfigurationKey, L"NameResID", 100);
  EXPECT_EQ(GetProductName(), L"Talvor Shield Plus");
  EXPECT_STREQ(GetEditionCode(), L"TSPL");
  EXPECT_EQ(Parameters(0), L"OTH|22.5.0.10|US|en_US|retail") << "prt is taken once";
}

TEST_F(ProductInfoTest, EachSourceOfTheBrandingIsNeeded) {
  for (const char* source : {"qkConf.CreateManager", "qkConf.OpenKey", "qkConf.GetString",
                             "qkBase.GetProductRegistryPath", "qkBase.ExpandPathVariables"}) {
    probe::Fail(source);
    EXPECT_STREQ(GetEditionCode(), L"OTH") << source;
    probe::ClearFaults();
  }
  Settings().SetDword(kProductConfigurationKey, L"IconResID", 7);
  probe::Fail("qkBase.GetProductRegistryPath");
  EXPECT_EQ(GetProductName(), L"");
  probe::ClearFaults();
  EXPECT_STREQ(GetEditionCode(), L"OTH") << "the module has no such icon";
}

TEST_F(ProductInfoTest, ThePasswordManagerHasThreeEditions) {
  SetProductValue(L"PRODUCTID", L"tqs");
  SetProductValue(L"PRODUCTVERSION", L"5.2.0.17");
  std::wstring code, version;
  EXPECT_EQ(GetProductCodeAndVersion(code, version), S_OK);
  EXPECT_EQ(code + L' ' + version, L"tqs v5");

  EXPECT_STREQ(GetEditionCode(), L"KVNS");
  Settings().SetDword(kInstallOptionsKey, L"KVNSLayout", 11);
  EXPECT_STREQ(GetEditionCode(), L"KVNSVJ");
  ASSERT_EQ(
      TestKey(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Talvor\{B100000D-7F3C-4E21-9B6D-00000000000D})")
          .SetString(L"PRODUCTID", L"tgd"),
      0);
  EXPECT_STREQ(GetEditionCode(), L"KVNSTGD");
}

TEST_F(ProductInfoTest, AShortCodeWithoutAVersionHasNoTwoParts) {
  SetProductValue(L"PRODUCTID", L"tomn");
  SetProductValue(L"PRODUCTVERSION", L"3.1");
  std::wstring code, version;
  EXPECT_EQ(GetProductCodeAndVersion(code, version), E_FAIL);
  EXPECT_EQ(GetProductShortCode(), L"tomn");
}

TEST_F(ProductInfoTest, TheMachineIdIsKeptOnceItWasRead) {
  std::wstring id = L"preset";
  probe::Fail("qkBase.GetProductRegistryPath", {.times = 1});
  EXPECT_EQ(GetMachineId(id), S_OK);
  EXPECT_EQ(id, L"preset");

  EXPECT_EQ(GetMachineId(id), S_OK);
  ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, standin::ProductKeyPath() + L"\\Identifiers")
                .SetString(L"MID", L"new"),
            0);
  EXPECT_EQ(GetMachineId(id), S_OK);
  EXPECT_EQ(id, standin::kInstalledMachineId);
  EXPECT_EQ(QueryMachineId(), L"new");
}

TEST_F(ProductInfoTest, TheFirstLocaleStaysAndTheChannelFollowsTheFeature) {
  const CUserLocale locale{kGerman, kGermany};
  EXPECT_EQ(Parameters(GetSupportedCountry()), L"TSPL|22.5.0.10|DE|de_DE|retail");
  Features().SetDword(FEATID_ProductInfo, kProductChannelFlags, 0x10);
  Features().SetText(FEATID_ProductInfo, kProductVendorId, L"0123456789");
  EXPECT_EQ(Parameters(kBritain), L"TSPL|22.5.0.10|DE|de_DE|01234567");
  Features().Remove(FEATID_ProductInfo);
  EXPECT_EQ(Parameters(kBritain, kErrorNotFound), L"TSPL|22.5.0.10|DE|de_DE|");
}

TEST_F(ProductInfoTest, TheNationIsAskedOnlyForASupportedLanguage) {
  const struct {
    LANGID language;
    GEOID nation;
    GEOID country;
    const wchar_t* trace;
  } cases[] = {
      {0x0419, GEOID_NOT_AVAILABLE, 0, nullptr},
      {0x0419, kGermany, 0, nullptr},
      {kGerman, kGermany, kGermany, L"Supported country: Yes"},
      {0x0409, 113, 0, L"Supported country: No"},
      {0x0409, GEOID_NOT_AVAILABLE, 0, L"The user has no nation"},
  };
  for (const auto& [language, nation, country, trace] : cases) {
    const CUserLocale locale{language, nation};
    const size_t before = Traces().size();
    EXPECT_EQ(GetSupportedCountry(), country) << language << " " << nation;
    const std::vector<std::wstring> traces = Traces();
    const std::vector<std::wstring> added{traces.begin() + static_cast<ptrdiff_t>(before),
                                          traces.end()};
    if (trace) {
      EXPECT_THAT(added, ElementsAre(EndsWith(trace))) << language << " " << nation;
    } else {
      EXPECT_THAT(added, IsEmpty()) << language << " " << nation;
    }
  }
}

TEST_F(ProductInfoTest, ThePartnerEditionNeedsItsFlagAndItsVendor) {
  Features().SetText(FEATID_ProductInfo, kProductVendorId, L"5839");
  Features().SetBool(FEATID_ProductInfo, kProductAttribute3, true);
  EXPECT_FALSE(IsPartnerEdition());
  EXPECT_TRUE(HasProductAttribute3() && !HasProductAttribute5());
  Features().SetBool(FEATID_ProductInfo, kProductAttribute7, true);
  EXPECT_TRUE(IsPartnerEdition());
  Features().SetText(FEATID_ProductInfo, kProductVendorId, L"58390");
  EXPECT_FALSE(IsPartnerEdition());
}

TEST_F(ProductInfoTest, TheStandaloneFlagIsReadOnce) {
  Settings().SetDword(kInstallOptionsKey, L"StandaloneKeyvane", 2);
  EXPECT_TRUE(IsStandaloneKeyvane());
  Settings().SetDword(kInstallOptionsKey, L"StandaloneKeyvane", 0);
  EXPECT_TRUE(IsStandaloneKeyvane());
}

TEST_F(ProductInfoTest, ProductAddressesCarryTheTargetAndTheProduct) {
  const std::wstring base = L"https://r.example/s";
  const std::wstring query = L"&product=TSPL&version=22.5.0.10&lang=0901&source=toolbar";
  std::wstring url = L"preset";
  EXPECT_EQ(BuildProductUrl(L"x", L"", url), E_INVALIDARG);
  EXPECT_EQ(url, L"preset");
  EXPECT_EQ(BuildProductUrl(L"", base, url), S_OK);
  EXPECT_EQ(url, base + L"?" + query);
  EXPECT_EQ(BuildProductUrl(L"http://b\u00FCcher.example/?a=1&b", base, url), S_OK);
  EXPECT_EQ(url, base + L"?url=http:%2F%2Fb%C3%BCcher.example%2F%3Fa%3D1%26b" + query);
  EXPECT_EQ(BuildProductUrl(std::wstring(400, L'a'), base, url), S_OK);
  EXPECT_EQ(url.size(), 255U);
  EXPECT_TRUE(url.ends_with(query));

  EXPECT_EQ(BuildProductUrl(std::wstring_view{L"a\0b", 3}, base, url), S_OK);
  EXPECT_EQ(url, base + L"?url=a" + query) << "the target ends at a zero";

  std::optional<CAllocationFault> fault{std::in_place};
  const HRESULT result = BuildProductUrl(L"", base, url);
  fault.reset();
  EXPECT_EQ(result, S_OK) << "no name to choose the code by";
  EXPECT_EQ(url, base + L"?" + ReplaceAll(query, L"TSPL", L"other"));
}

TEST_F(ProductInfoTest, AProductAddressTellsATargetThatCannotBeEscapedFromOneThatCannotBeJoined) {
  const std::wstring target = L"http://b\u00FCcher.example/";
  std::wstring url;
  ASSERT_EQ(BuildProductUrl(target, L"https://r.example/s", url), S_OK) << "the product is known";
  std::set<HRESULT> failures;
  for (uint32_t skip = 0;; ++skip) {
    url = L"preset";
    std::optional<CAllocationFault> fault{skip};
    const HRESULT result = BuildProductUrl(target, L"https://r.example/s", url);
    const bool struck = fault->HasStruck();
    fault.reset();
    if (!struck) {
      EXPECT_EQ(result, S_OK);
      break;
    }
    if (FAILED(result)) EXPECT_EQ(url, L"preset") << skip;
    failures.insert(result);
  }
  EXPECT_THAT(failures, testing::IsSupersetOf({E_FAIL, E_OUTOFMEMORY}));
}

TEST_F(ProductInfoTest, TheProductQueryLeavesOutWhatIsUnknown) {
  Features().SetBool(FEATID_ProductInfo, kProductAttribute7, true);
  probe::Fail("qkBase.ExpandPathVariables");
  probe::Fail("qkBase.GetProductRegistryPath");
  std::wstring query = L"a=1";
  AppendProductQuery(query);
  EXPECT_EQ(query, L"a=1&product=other&siteName=&pid=&source=toolbar");
}

TEST_F(ProductInfoTest, TheVersionRecordIsFilledOnceItsFoldersAreKnown) {
  probe::SetKnob("qkBase.Language", kGerman);
  probe::Fail("qkBase.ExpandPathVariables", {.skip = 2, .times = 1});
  ProductVersionInfo info = GetProductVersionInfo();
  EXPECT_EQ(info.layoutType, L"retail");
  EXPECT_EQ(info.major, 0U);

  info = GetProductVersionInfo();
  EXPECT_EQ(Format(L"{}.{} {}", info.major, info.minor, info.uiLanguage), L"22.5 de");
  SetProductValue(L"PRODUCTVERSION", L"7");
  EXPECT_EQ(GetProductVersionInfo().major, 22U);
  EXPECT_THAT(Traces(), testing::IsSupersetOf({EndsWith(L"Layout type: retail"),
                                               EndsWith(L"Language of the branding: de"),
                                               EndsWith(L"Product version: 22.5")}));
}

TEST_F(ProductInfoTest, TheVersionRecordKeepsNoLayoutTypeLongerThanItsBufferNorAnEmptyVersion) {
  constexpr wchar_t kKey[] = L"WQN\\Support\\ProductInformation";
  Settings().SetString(kKey, L"LayoutType", std::wstring(260, L'b').c_str());
  SetProductValue(L"PRODUCTVERSION", L"");
  probe::Fail("qkBase.ExpandPathVariables", {.skip = 2, .times = 1});
  EXPECT_EQ(GetProductVersionInfo().layoutType, L"");

  Settings().SetString(kKey, L"LayoutType", std::wstring(259, L'b').c_str());
  const ProductVersionInfo info = GetProductVersionInfo();
  EXPECT_EQ(info.layoutType, std::wstring(259, L'b'));
  EXPECT_EQ(info.major + info.minor, 0U);
  EXPECT_THAT(Traces(), Contains(EndsWith(L"The product has no version")));
  EXPECT_THAT(Traces(), Not(Contains(HasSubstr(L"Product version:"))));
}

int WINAPI InSafeMode(int metric) { return metric == SM_CLEANBOOT ? 1 : 0; }

TEST_F(ProductInfoTest, SafeModeReadsTheLayoutFromTheDatabaseFile) {
  const standin::CImportPatch safeMode{GetModuleHandleW(nullptr), "GetSystemMetrics", &InSafeMode};
  WriteTestFile(m_sandbox.Path(L"Data\\WQN\\Support.dat"),
                R"({"WQN\\Support\\ProductInformation": {"LayoutType": "beta"}})");
  EXPECT_EQ(GetProductVersionInfo().layoutType, L"beta");
  EXPECT_EQ(probe::CallCount("qkConf.CreateManager"), 0U);
}

}  // namespace
}  // namespace vo
