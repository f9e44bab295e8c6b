#pragma once

#include "runtime/Object.h"
#include "sdk/Notifications.h"

namespace vo {

// The class that the factory serves as CLSID_EventNotifier. Any thread may call it.
class CEventNotifier final : public CObject<IEventNotifier> {
 public:
  void PostEvent(const wchar_t* text, uint32_t value, bool flag) noexcept override;
};

}  // namespace vo
