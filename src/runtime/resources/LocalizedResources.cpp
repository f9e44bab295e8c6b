#include "runtime/resources/LocalizedResources.h"

#include "runtime/Failure.h"
#include "runtime/resources/MUIResourceLoader.h"

namespace vo {
namespace {

CMUIResourceLoader g_localizedResources{kLocalizedResourceFile};

}  // namespace

HRESULT InitializeModule(HMODULE instance) noexcept {
  HMODULE localized = GetLocalizedResourceModule();
  RETURN_HR_IF(E_FAIL, !localized);
  RETURN_HR_IF(E_FAIL, !AtlAddResourceInstance(localized) || !AtlAddResourceInstance(instance));
  SetResourceInstance(localized);
  return S_OK;
}

HMODULE GetLocalizedResourceModule() noexcept { return g_localizedResources.Module(); }

std::wstring GetLocalizedResourceModulePath() { return g_localizedResources.Path(); }

}  // namespace vo
