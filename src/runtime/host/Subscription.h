#pragma once

#include "sdk/host/Publisher.h"
#include "support/ComPtr.h"

namespace vo {

// One owner's wish to be called for one event. It holds a reference on the owner.
[[nodiscard]] HRESULT CreateSubscription(const GUID& eventId, IOrvBase* owner,
                                         ComPtr<ISubscription>& out, EventCallback callback,
                                         uint32_t cookie, uint32_t priority) noexcept;

}  // namespace vo
