#pragma once

#include "runtime/Object.h"
#include "sdk/WebData.h"
#include "sdk/host/UIHost.h"

namespace vo {

// One window's responder to "vo_WDPGetData", by which the product's own pages ask for its name,
// version and serial number. It answers only while it is switched on, and nothing switches it on.
class CWDPClient final : public CObject<IWDPClient> {
 public:
  // S_FALSE, and no responder, when the host has no web-data provider.
  [[nodiscard]] static HRESULT CreateInstance(WindowId windowId, ComPtr<IWDPClient>& out,
                                              IUIHost* host) noexcept;

  HRESULT OnMessage(const wchar_t* name, const VARIANT* arguments, uint32_t count,
                    VARIANT* result) noexcept override;

  // The answer of a responder that is switched on. Element 0 of the request holds one to four
  // names, and the reply has a string for each.
  [[nodiscard]] static HRESULT Answer(SAFEARRAY& request, VARIANT& result);

 private:
  HRESULT Initialize(WindowId windowId, IUIHost* host) noexcept;

  bool m_answering = false;
  WindowId m_windowId = kNoWindowId;
  ComPtr<IUIHost> m_host;
  ComPtr<IWebDataProviderSrvc> m_webDataProvider;
};

}  // namespace vo
