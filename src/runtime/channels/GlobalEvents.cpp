#include "runtime/channels/GlobalEvents.h"

#include "runtime/loading/Components.h"

namespace vo {

FrameworkResult CreateGlobalEventProvider(ComPtr<IQkBusProvider>& provider) noexcept {
  return CreateComponentObject({ComponentFolder::kShared, kBusLibrary}, CLSID_QkBusProvider,
                               provider);
}

}  // namespace vo
