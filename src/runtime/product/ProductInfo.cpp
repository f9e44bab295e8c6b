/*
 * Answers questions about the installed product from its branding, registry values, settings and
 * feature properties, and keeps many of the answers in one shared object behind a lock. Texts go
 * through Cached, which reads a field while it is empty, so a read that gave nothing is tried
 * again on the next call. Branding comes from GetBranding, and the edition and short codes are
 * derived from its type. The attribute, partner, layout and companion checks bypass the shared
 * object and ask their source each time.
 */
#include "runtime/product/ProductInfo.h"

#include <optional>

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "runtime/features/FeatureManager.h"
#include "runtime/product/Branding.h"
#include "runtime/product/Country.h"
#include "runtime/product/ProductRegistry.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/resources/MUIResourceLoader.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kCompanionProductKey[] =
    L"SOFTWARE\\Talvor\\{B100000D-7F3C-4E21-9B6D-00000000000D}";
constexpr uint32_t kVjLayout = 11;
constexpr std::wstring_view kPartnerVendorId = L"5839";

// What has been read so far. An empty text is yet to be read.
struct CProductInfo {
  // Held while a value is being read, so that threads arriving together wait for one read. It has
  // to be re-entrant: GetUrlParameters takes it in Cached, whose reader GetEditionCode takes it
  // again in GetBranding.
  qk::CCriticalSection lock;
  Branding branding;
  std::wstring registryName;
  std::wstring version;
  std::wstring versionFolder;
  std::wstring uiLanguageCode;
  std::wstring editionCode;
  std::wstring locale;
  std::wstring machineId;
  // Not a plain bool, because false is a valid answer and must differ from not yet read.
  std::optional<bool> standalone;
};

CProductInfo g_productInfo;

// The reader runs under the lock, and the caller gets a copy, so no one uses the field itself once
// the lock is released.
template <class Read>
std::wstring Cached(std::wstring& field, Read read) {
  const qk::CScopedLock lock{g_productInfo.lock};
  if (field.empty()) field = read();
  return field;
}

// Null while the branding cannot be read; once it is, it never changes.
const Branding* GetBranding() noexcept {
  const qk::CScopedLock lock{g_productInfo.lock};
  Branding& branding = g_productInfo.branding;
  // The type is a reliable mark of success: ReadBranding writes all of the branding or none, and
  // ProductTypeOf never gives kUnknown. Callers may therefore use the pointer after the lock is
  // released.
  if (branding.type != ProductType::kUnknown) return &branding;
  return SUCCEEDED(Guarded(E_OUTOFMEMORY, [&] { return ReadBranding(branding); })) ? &branding
                                                                                   : nullptr;
}

ProductType GetProductType() noexcept {
  const Branding* branding = GetBranding();
  return branding ? branding->type : ProductType::kUnknown;
}

// For the values that every installation has.
std::wstring ReadRequiredValue(const wchar_t* name) {
  const std::optional<std::wstring> path = qk::GetProductRegistryPath();
  if (path) return ReadMachineValue(*path, name).value_or(L"");
  // Only a missing product key is reported. A missing value under it is merely traced by
  // ReadMachineValue and becomes an empty text.
  ReportFailure(E_FAIL);
  return {};
}

uint32_t ReadMajorVersion() {
  const auto read = [] { return ReadRequiredValue(L"PRODUCTVERSION"); };
  return ParseVersion(Cached(g_productInfo.version, read)).major;
}

ShortCode GetShortCode() {
  const uint32_t major = ReadMajorVersion();
  return ShortCodeOf(GetProductType(), major);
}

HRESULT GetLocale(GEOID nation, std::wstring& locale) {
  const qk::CScopedLock lock{g_productInfo.lock};
  if (g_productInfo.locale.empty()) {
    const LANGID language = GetUserDefaultUILanguage();
    RETURN_LAST_ERROR_IF(language == 0);
    std::wstring name;
    RETURN_IF_FAILED(GetLanguageName(PRIMARYLANGID(language), name));
    // The precision cuts the language to two letters, so "de" with nation 94 gives "de_DE", and a
    // three-letter "fil" with an unsupported nation gives "fi_US".
    g_productInfo.locale = Format(L"{:.2}_{}", name, CountryCodeOf(nation));
  }
  locale = g_productInfo.locale;
  return S_OK;
}

// Empty when the product has none.
std::wstring GetProductVendorName(CHVQFeatureWrapper& product) noexcept {
  std::wstring vendorId;
  GetFeatureTextProperty(product, kProductVendorId, vendorId);
  return vendorId;
}

HRESULT GetChannel(std::wstring& channel) {
  CHVQFeatureWrapper product;
  RETURN_IF_FAILED(OpenFeature(FEATID_ProductInfo, product));
  uint32_t flags = 0;
  RETURN_IF_FAILED(GetFeatureDwordProperty(product, kProductChannelFlags, flags));
  // A vendor id that cannot be read arrives empty, and the channel is then "retail" unless a flag
  // has already made it "sos" or "oem".
  channel = ChannelOf(flags, GetProductVendorName(product));
  return S_OK;
}

bool HasProductAttribute(uint32_t id) noexcept {
  CHVQFeatureWrapper product;
  bool value = false;
  return SUCCEEDED(OpenFeature(FEATID_ProductInfo, product)) &&
         SUCCEEDED(GetFeatureBoolProperty(product, id, value)) && value;
}

}  // namespace

std::wstring GetProductName() {
  // The branding is tried on every call, so its name replaces the registry's as soon as it can be
  // read, even if the latter is already cached.
  if (const Branding* branding = GetBranding()) return branding->name;
  return Cached(g_productInfo.registryName, [] { return ReadRequiredValue(L"PRODUCTNAME"); });
}

HICON GetProductIcon() noexcept {
  const Branding* branding = GetBranding();
  return branding ? branding->icon.Get() : nullptr;
}

HRESULT GetMachineId(std::wstring& id) noexcept {
  return Guarded(E_FAIL, [&] {
    std::wstring known =
        Cached(g_productInfo.machineId, [] { return QueryMachineId().value_or(L""); });
    if (!known.empty()) id = std::move(known);
    return S_OK;
  });
}

std::wstring GetProductShortCode() { return GetShortCode().whole; }

HRESULT GetProductCodeAndVersion(std::wstring& code, std::wstring& version) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    ShortCode shortCode = GetShortCode();
    // An unknown type leaves both parts empty. kProductTomn below version 4 has a code but no
    // version, so it fails here while GetProductShortCode still gives "tomn".
    RETURN_HR_IF(E_FAIL, shortCode.code.empty() || shortCode.version.empty());
    code = std::move(shortCode.code);
    version = std::move(shortCode.version);
    return S_OK;
  });
}

uint32_t GetProductMajorVersion() noexcept { return Guarded(0, ReadMajorVersion); }

std::wstring GetVersionFolder() {
  return Cached(g_productInfo.versionFolder, [] {
    const std::optional<std::wstring> folder = qk::ExpandPathVariables(L"%INSTALLCACHEDIR%");
    if (!folder) ReportFailure(LastErrorAsHResult());
    return folder ? std::wstring{FileNameOf(*folder)} : std::wstring{};
  });
}

std::wstring GetUiLanguageCode() {
  return Cached(g_productInfo.uiLanguageCode, [] {
    const std::optional<std::wstring> folder = GetMuiDirectory();
    const auto file =
        folder ? qk::FindLocalizedFile(*folder, kLocalizedResourceFile) : std::nullopt;
    if (!file) return std::wstring{};
    // Each half is two hexadecimal digits, primary language first: English (United States) is
    // language 9, sublanguage 1, hence "0901" and not its LANGID, 0x0409.
    return Format(L"{:02X}{:02X}", PRIMARYLANGID(file->language), SUBLANGID(file->language));
  });
}

const wchar_t* GetEditionCode() noexcept {
  const ProductType type = GetProductType();
  // The companion product is asked about first, so it wins over the layout when both apply.
  if (type == ProductType::kProductTqs) {
    if (IsTgdProductInstalled()) return L"KVNSTGD";
    if (IsKeyvaneVjLayout()) return L"KVNSVJ";
  }
  return EditionCodeOf(type);
}

HRESULT GetUrlParameters(GEOID nation, UrlParameters& parameters) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    // The first code obtained is kept here, so a companion product installed later changes
    // GetEditionCode but not prt.
    parameters.prt = Cached(g_productInfo.editionCode, GetEditionCode);
    parameters.ver = GetVersionFolder();
    RETURN_IF_FAILED(GetLocale(nation, parameters.locale));
    // Taken from the cached locale and not from the nation passed in, so that the two parameters
    // agree: "de_DE" gives "DE".
    parameters.geo = parameters.locale.substr(parameters.locale.find(L'_') + 1);
    return GetChannel(parameters.chn);
  });
}

bool IsStandaloneKeyvane() noexcept {
  const qk::CScopedLock lock{g_productInfo.lock};
  std::optional<bool>& standalone = g_productInfo.standalone;
  if (!standalone) {
    // A missing setting counts as 0, and the resulting false is kept like any other answer.
    standalone = CSettingsStore{}.DwordOr(kInstallOptionsKey, L"StandaloneKeyvane", 0) != 0;
  }
  return *standalone;
}

bool IsKeyvaneVjLayout() noexcept {
  return CSettingsStore{}.DwordOr(kInstallOptionsKey, L"KVNSLayout", 0) == kVjLayout;
}

bool IsTgdProductInstalled() noexcept {
  return Guarded(false, [] {
    // Case is ignored here, unlike in ProductTypeOf. A missing value becomes an empty text, which
    // does not match.
    return EqualsNoCase(ReadMachineValue(kCompanionProductKey, L"PRODUCTID").value_or(L""), L"TGD");
  });
}

bool IsPartnerEdition() noexcept {
  CHVQFeatureWrapper product;
  bool isPartner = false;
  // Attribute 7 has to be set before the vendor id matters, and the id must then match in full.
  return SUCCEEDED(OpenFeature(FEATID_ProductInfo, product)) &&
         SUCCEEDED(GetFeatureBoolProperty(product, kProductAttribute7, isPartner)) && isPartner &&
         GetProductVendorName(product) == kPartnerVendorId;
}

bool HasProductAttribute3() noexcept { return HasProductAttribute(kProductAttribute3); }
bool HasProductAttribute5() noexcept { return HasProductAttribute(kProductAttribute5); }
bool HasProductAttribute7() noexcept { return HasProductAttribute(kProductAttribute7); }

}  // namespace vo
