#pragma once

#include <string>

#include "sdk/host/BrowserWindow.h"

namespace vo {

// Shows the topic in the browser or, where it has no address, in the product's help viewer. An
// empty topic shows nothing.
void OpenHelpTopic(const std::wstring& topic, IBrowserWindow* browser) noexcept;

}  // namespace vo
