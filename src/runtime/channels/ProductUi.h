// Requests to the product's main user interface.
#pragma once

#include "sdk/base/DataCollections.h"
#include "sdk/channels/ProductUi.h"

namespace vo {

// Lets its process take the foreground from ours. False when it is not running.
bool AllowProductUIForeground() noexcept;

// Starts the user interface when need be and waits for it, which can take minutes. S_FALSE when a
// process that was started ends before it is ready. The request may be null. An id that the user
// interface knows by another is replaced with that one.
HRESULT SendProductUIRequest(GUID& requestId, IQkDataCollection2* request) noexcept;

}  // namespace vo
