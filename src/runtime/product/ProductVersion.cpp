/*
 * Collects the product's version, layout type and branding language into one shared object and
 * hands out copies of it. Fill reads the layout type, then checks the product's folders, then
 * finds the language and version; only the folder check can make it fail. The layout type comes
 * from the settings service, or straight from the database file in safe mode. One lock covers both
 * the filling and the copying.
 */
#include "runtime/product/ProductVersion.h"

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "runtime/loading/ComponentLoader.h"
#include "runtime/product/Country.h"
#include "runtime/product/Edition.h"
#include "runtime/product/ProductRegistry.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {
namespace {

constexpr wchar_t kProductInformationKey[] = L"WQN\\Support\\ProductInformation";
constexpr wchar_t kLayoutTypeValue[] = L"LayoutType";
constexpr wchar_t kSupportDatabase[] = L"%APPDATA%\\WQN\\Support.dat";
constexpr wchar_t kBrandModule[] = L"kxBrand.loc";
// The value is read into a buffer of this many characters, its terminator included.
constexpr size_t kLayoutTypeBuffer = 260;

constinit qk::CCriticalSection g_versionInfoLock;
constinit bool g_versionInfoReady = false;
ProductVersionInfo g_versionInfo;

HRESULT ReadLayoutFromService(std::wstring& layoutType) noexcept {
  const CSettingsStore store;
  REPORT_AND_RETURN_IF_FAILED(store.Connect());
  return store.GetString(kProductInformationKey, kLayoutTypeValue, layoutType);
}

HRESULT ReadLayoutFromFile(std::wstring& layoutType) {
  // Declared first so that it is destroyed last, after the manager and file objects that it
  // created are released.
  CVerifiedComponentLoader loader;
  RETURN_IF_FAILED(LoadSettingsComponent(loader));
  ComPtr<IQkSettingsManager> manager;
  RETURN_IF_FAILED(loader.CreateObject(CLSID_QkSettingsFileManager, manager));
  const auto file = Query<IQkSettingsFile>(manager);
  RETURN_HR_IF(E_NOINTERFACE, !file);
  const std::optional<std::wstring> path = qk::ExpandPathVariables(kSupportDatabase);
  RETURN_HR_IF(E_FAIL, !path);
  // The manager serves values from this file only once it is open, so this precedes the read
  // below.
  RETURN_IF_FAILED(file->OpenDatabase(path->c_str(), SettingsFileFlags::kReadOnly));
  return CSettingsStore{manager}.GetString(kProductInformationKey, kLayoutTypeValue, layoutType);
}

// A value that cannot be read leaves the layout type as it was.
HRESULT ReadProductInformation(ProductVersionInfo& info) {
  const bool isSafeMode = GetSystemMetrics(SM_CLEANBOOT) != 0;
  std::wstring layoutType;
  RETURN_IF_FAILED(isSafeMode ? ReadLayoutFromFile(layoutType) : ReadLayoutFromService(layoutType));
  // The limit includes the terminator: 259 characters pass, 260 fail. The check is on the local
  // text, so `info` is untouched by a failure.
  RETURN_HR_IF(kSettingsBufferTooSmall, layoutType.size() >= kLayoutTypeBuffer);
  info.layoutType = std::move(layoutType);
  TraceInfo(L"Layout type: {}", info.layoutType);
  return S_OK;
}

void ReadProductVersion(ProductVersionInfo& info) {
  const std::wstring text = ReadProductValue(L"PRODUCTVERSION").value_or(L"");
  if (text.empty()) return TraceError(L"The product has no version");
  const Version version = ParseVersion(text);
  info.major = version.major;
  info.minor = version.minor;
  TraceInfo(L"Product version: {}.{}", info.major, info.minor);
}

// Fails only for want of the product's folders.
HRESULT Fill(ProductVersionInfo& info) {
  // A missing layout type is traced and does not stop the rest.
  TRACE_IF_FAILED(ReadProductInformation(info));
  const std::optional<std::wstring> branding = qk::ExpandPathVariables(L"%BRANDINGDIR%");
  // The last two folders are only tested for being known; their paths are not used.
  RETURN_HR_IF(E_FAIL, !branding || !qk::ExpandPathVariables(L"%INSTALLDIR%") ||
                           !qk::ExpandPathVariables(L"%MUIDIR%"));
  const std::optional<qk::LocalizedFile> brand = qk::FindLocalizedFile(*branding, kBrandModule);
  // Without a branding module the neutral language is looked up instead. A failure here is traced,
  // and the version is still read.
  if (SUCCEEDED(TRACE_IF_FAILED(
          GetLanguageName(brand ? brand->language : LANGID{LANG_NEUTRAL}, info.uiLanguage)))) {
    TraceInfo(L"Language of the branding: {}", info.uiLanguage);
  }
  ReadProductVersion(info);
  return S_OK;
}

}  // namespace

ProductVersionInfo GetProductVersionInfo() {
  const qk::CScopedLock lock{g_versionInfoLock};
  // After a failed Fill the caller still gets what was read before the folder check, such as a
  // layout type with version 0.0.
  if (!g_versionInfoReady) g_versionInfoReady = SUCCEEDED(Fill(g_versionInfo));
  return g_versionInfo;
}

}  // namespace vo
