#pragma once

#include <string>

#include "sdk/host/UIHost.h"

namespace vo {

// The server of the full site reports, as the host's page-information service names it or, where
// there is no such service, the settings. The first one found serves the process for good. A
// service that names none gives success and an empty address.
HRESULT GetReportServerUrl(IUIHost* host, std::wstring& url);

}  // namespace vo
