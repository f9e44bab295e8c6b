#pragma once

#include <cstdint>

#include "browsers/ie/ProtectedDefaults.h"
#include "sdk/channels/GlobalEvents.h"
#include "support/ComPtr.h"

namespace vo {

// The product's service goes by these numbers.
enum class BrowserIntegrationEvent : uint32_t {
  kSearchInstalled = 4,
  kHomePageOptions = 5,
  kSearchOptions = 6,
  kHomePageInstalled = 7,
  kHomePageInstalledInSequence = 9,
  kSearchInstalledInSequence = 10,
  kSequenceReachedKeyvane = 11,
};

// What the portal asks of the product's other processes. A protected default is changed there, and
// never by this library. Each call waits for its answer, and traces its failure.
class CProductRequests {
 public:
  HRESULT FireGlobalEvent(BrowserIntegrationEvent number) noexcept;

  static HRESULT SendIeSettingInstalledCommand(BrowserDefault installed) noexcept;

  // Brings the password manager's main window to the front.
  static HRESULT OpenKeyvane() noexcept;

 private:
  ComPtr<IQkBusProvider> m_eventProvider;
};

}  // namespace vo
