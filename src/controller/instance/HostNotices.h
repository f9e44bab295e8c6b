#pragma once

#include "controller/instance/WindowServices.h"
#include "sdk/Notifications.h"
#include "sdk/host/BrowserEvents.h"

namespace vo {

// What a window has to tell its site-information service.
class CHostNotices {
 public:
  explicit CHostNotices(const CWindowServices& window) noexcept : m_window{window} {}

  // Passes on a failure of the host's own start, unless the host has spoken for itself.
  [[nodiscard]] HRESULT CheckHostStatus() const;

  // For Internet Explorer alone, and not for a reload. S_FALSE when there was nothing to tell, and
  // E_NOTIMPL in the stand-alone product, which has no such notice.
  HRESULT PostNavigationNotice(INewNavigationEvent& event) noexcept;

 private:
  [[nodiscard]] HRESULT PostHostStatusMessage(HRESULT status) const;

  const CWindowServices& m_window;
  ComPtr<INotifyEnvelope> m_navigationNotice;
};

}  // namespace vo
