#pragma once

#include "runtime/settings/SettingsHelper.h"

namespace vo {

// Tells when the product has begun to uninstall itself.
class CUninstallWatch {
 public:
  // The store holds the sink until Stop.
  HRESULT Start(IQkSettingsChangeSink* sink) noexcept;
  void Stop() noexcept;

  [[nodiscard]] bool HasUninstallBegun() const noexcept;

  // Lets the uninstaller know that a browser has reacted.
  void Acknowledge() const noexcept;

 private:
  const SharedSettingsHelper m_helper = AcquireSharedSettingsHelper();
  uint32_t m_cookie = kNoSettingsCookie;
};

}  // namespace vo
