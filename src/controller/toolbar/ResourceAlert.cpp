#include "controller/toolbar/ResourceAlert.h"

#include <string>

#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "support/Resources.h"

namespace vo {
namespace {

std::wstring LoadOr(UINT id, std::wstring_view text) {
  if (id == 0) return std::wstring{text};
  std::wstring loaded = LoadInstanceString(id);
  if (loaded.empty()) TraceError(L"No string {} for the alert", id);
  return loaded;
}

}  // namespace

AlertResult ShowResourceAlert(IBrowserWindow* browser, const ResourceAlert& alert) {
  if (!browser) {
    TraceError(L"No browser to show alert {} in", alert.descriptionId);
    return AlertResult::kNotSetUp;
  }
  return ShowAlert(OwnerWindowOf(browser), LoadOr(alert.descriptionId, {}),
                   LoadOr(alert.windowTitleId, alert.windowTitle),
                   LoadOr(alert.alertTitleId, alert.alertTitle), alert.mode);
}

}  // namespace vo
