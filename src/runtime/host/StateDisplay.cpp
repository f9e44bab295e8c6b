#include "runtime/host/StateDisplay.h"

#include "runtime/Trace.h"
#include "support/Resources.h"

namespace vo {

StateDisplay LoadStateDisplay(const StateDisplaySource& source, std::wstring_view paneUrl) {
  StateDisplay display{.statusClass = std::wstring{source.statusClass},
                       .statusText = LoadInstanceString(source.statusTextId),
                       .tooltip = LoadInstanceString(source.tooltipId),
                       .paneUrl = std::wstring{paneUrl},
                       .helpTopic = std::wstring{source.helpTopic}};
  if (display.statusText.empty()) TraceError(L"No status text {}", source.statusTextId);
  if (display.tooltip.empty()) TraceError(L"No tooltip {}", source.tooltipId);
  return display;
}

}  // namespace vo
