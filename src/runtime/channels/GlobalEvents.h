#pragma once

#include "sdk/channels/GlobalEvents.h"
#include "support/ComPtr.h"

namespace vo {

[[nodiscard]] FrameworkResult CreateGlobalEventProvider(ComPtr<IQkBusProvider>& provider) noexcept;

}  // namespace vo
