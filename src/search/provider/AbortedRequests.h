#pragma once

#include <windows.h>

#include <msxml2.h>

#include "support/ComPtr.h"

namespace vo {

[[nodiscard]] bool IsComplete(IXMLHTTPRequest& request) noexcept;

// Takes over a request that was aborted, has no sink, and never reported its end.
//
// Aborting need not stop the transfer, which then still writes into the request object without
// holding it. So the object is kept until it is complete or the transfer has long timed out; a
// later call on the same thread releases it. It leads to no code of ours, and does not count as
// alive.
void RetireRequest(ComPtr<IXMLHTTPRequest> request) noexcept;

}  // namespace vo
