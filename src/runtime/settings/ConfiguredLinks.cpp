#include "runtime/settings/ConfiguredLinks.h"

#include <string>

#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

HRESULT OpenConfiguredLink(IBrowserWindow& browser, const wchar_t* name) noexcept {
  std::wstring link;
  if (FAILED(ReadConfigurationString(kGuaranteeConfigurationKey, name, link))) {
    TraceError(L"{} has no {}", kGuaranteeConfigurationKey, name);
    return E_FAIL;
  }
  return OpenInNewWindow(browser, link);
}

}  // namespace vo
