/*
 * Gathers a product's type, name and icon, taking the type from the registry and the rest through
 * resource ids kept in the product configuration. The configuration is opened first, then the
 * product id is read, then the ids, and last the branding module that the ids point into. The
 * first failure ends the work. Everything is collected in a local object and moved to the caller
 * at the end, so a failed attempt leaves the caller's object as it was.
 */
#include "runtime/product/Branding.h"

#include "runtime/Failure.h"
#include "runtime/loading/Components.h"
#include "runtime/product/ProductRegistry.h"
#include "runtime/resources/ResourceModule.h"
#include "runtime/settings/SettingsKeys.h"
#include "sdk/base/DataCollections.h"
#include "sdk/settings/Manager.h"
#include "support/Resources.h"

namespace vo {
namespace {

struct ResourceIds {
  uint32_t name = 0;
  uint32_t icon = 0;
};

FrameworkResult OpenProductConfiguration(ComPtr<IQkSettingsKey>& configuration) noexcept {
  ComPtr<IQkSettingsManager2> manager;
  RETURN_IF_FAILED(CreateComponentObject({ComponentFolder::kShared, kSettingsLibrary},
                                         CLSID_QkSettingsManager, manager));
  ComPtr<IQkSettingsKey2> key;
  RETURN_IF_FAILED(manager->OpenKey(kProductConfigurationKey, key.Put()));
  configuration = Query<IQkSettingsKey>(key);
  RETURN_HR_IF(kFrameworkNoInterface, !configuration);
  return kFrameworkOk;
}

FrameworkResult ReadResourceIds(IQkSettingsKey& configuration, ResourceIds& ids) noexcept {
  // Of no use to us, but a configuration without it is not whole.
  ComPtr<IQkDataElement> helpFile;
  RETURN_IF_FAILED(configuration.GetString(L"HelpFile", helpFile.Put()));
  RETURN_IF_FAILED(configuration.GetDword(L"NameResID", &ids.name));
  RETURN_HR(configuration.GetDword(L"IconResID", &ids.icon));
}

HRESULT LoadBranding(Branding& branding) {
  ComPtr<IQkSettingsKey> configuration;
  REPORT_AND_RETURN_IF_FAILED(OpenProductConfiguration(configuration));
  const std::optional<std::wstring> productId = ReadProductValue(L"PRODUCTID");
  // Only a missing id stops here; an unknown one goes on as kProductTspl, the fallback of
  // ProductTypeOf.
  RETURN_HR_IF(E_FAIL, !productId);
  branding.type = ProductTypeOf(*productId);

  ResourceIds ids;
  REPORT_AND_RETURN_IF_FAILED(ReadResourceIds(*configuration, ids));
  const UniqueModule module = LoadResourceModule(kBrandingModule).module;
  if (!module) return ReportFailure(LastErrorAsHResult());

  branding.name = FindString(module.Get(), ids.name);
  // No text under the id counts as a failure, so a loaded branding has a name.
  RETURN_HR_IF(E_FAIL, branding.name.empty());
  // Not LoadIconW: its shared icon would outlive the module, cached under the module's address.
  branding.icon.Reset(static_cast<HICON>(
      LoadImageW(module.Get(), MAKEINTRESOURCEW(ids.icon), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
  RETURN_LAST_ERROR_IF(!branding.icon);
  return S_OK;
}

}  // namespace

HRESULT ReadBranding(Branding& branding) {
  Branding loaded;
  // The exact code goes no further than this. Exceptions do pass through, and GetBranding catches
  // them with Guarded.
  if (FAILED(LoadBranding(loaded))) return E_FAIL;
  branding = std::move(loaded);
  return S_OK;
}

}  // namespace vo
