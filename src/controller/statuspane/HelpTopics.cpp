/*
 * Asks for the topic's online address and navigates the given browser there, falling back to
 * LaunchOnlineHelp when there is no browser or the address comes back empty.
 */
#include "controller/statuspane/HelpTopics.h"

#include "runtime/Failure.h"
#include "runtime/channels/UserCommands.h"
#include "runtime/host/BrowserWindows.h"

namespace vo {

void OpenHelpTopic(const std::wstring& topic, IBrowserWindow* browser) noexcept {
  if (topic.empty()) return;
  std::wstring url;
  TRACE_IF_FAILED(GetOnlineHelpUrl(topic.c_str(), url));
  if (browser && !url.empty()) {
    TRACE_IF_FAILED(browser->Navigate(url.c_str(), kNavigateSameWindow, /*replace=*/false));
  } else {
    LaunchOnlineHelp(topic.c_str(), OwnerWindowOf(browser));
  }
}

}  // namespace vo
