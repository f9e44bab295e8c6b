#pragma once

#include "sdk/host/UIHost.h"

namespace vo {

// Has the product show its report on the error that kept the window's page from being rated. Fails
// when the site-information service does not say what that error was.
HRESULT ReportEngineError(IUIHost* host, WindowId windowId);

}  // namespace vo
