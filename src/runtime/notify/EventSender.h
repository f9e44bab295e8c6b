#pragma once

#include <cstdint>

#include "runtime/SharedObject.h"
#include "sdk/host/BrowserType.h"
#include "sdk/host/UIHost.h"

namespace vo {

// Posts the event notifier's events to the host's event manager of the calling thread. It drops
// them unless an Internet Explorer window holds the sender and has connected it.
class CEventSender final : public CSharedObject<CEventSender> {
 public:
  // The host is kept until the sender's last holder lets go.
  void Connect(IUIHost* host, BrowserType browser) noexcept;

  void PostEvent(const wchar_t* text, uint32_t value, bool flag) noexcept;

 private:
  // Windows post from their own threads while another one connects.
  qk::CCriticalSection m_lock;
  ComPtr<IUIHost> m_host;
  BrowserType m_browser = kBrowserTypeUnknown;
};

inline constexpr auto& GetEventSender = CSharedObject<CEventSender>::Acquire;

}  // namespace vo
