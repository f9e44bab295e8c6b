#pragma once

#include <vector>

#include "controller/display/StateMgr.h"
#include "controller/extension/ClientRegistry.h"
#include "controller/extension/SharedResources.h"
#include "runtime/Object.h"
#include "runtime/telemetry/PingSender.h"
#include "sdk/UIExtension.h"
#include "sdk/base/Locks.h"
#include "sdk/host/BrowserWindow.h"
#include "sdk/host/UIHost.h"

namespace vo {

// The extension point of one window's toolbar. The host holds it from its creation until
// Uninitialize. Its lock stays held while it registers or revokes itself with the host, and while
// it calls the state manager and OnFirstToolbarEvent; never while it asks the host for the
// browser, nor across a navigation, a ping or a dialog.
class CUIExtensionSrvc final : public CObject<IUIExtensionSrvc> {
 public:
  static HRESULT CreateInstance(ComPtr<CUIExtensionSrvc>& out, IUIHost* host, WindowId windowId,
                                CStateMgr* stateMgr) noexcept;

  // Those that are offered the toolbar's events, in the order of their registration. The first call
  // tells every client that events have begun.
  [[nodiscard]] std::vector<ComPtr<IToolbarEventTarget>> GetToolbarEventClients();

  // S_FALSE, and an empty `out`, for a page that no client has replaced.
  HRESULT GetBlockPageModule(RatingState page, BlockPageModule& out) const noexcept;

  // For the time of a dialog.
  [[nodiscard]] CSharedResourceScope UseSharedResources() { return m_resources.Use(); }

  // IUIExtensionSrvc
  HRESULT RegisterClient(HMODULE module, IUIExtensionClient* client, uint32_t kinds,
                         UIExtClientId* clientId) noexcept override;
  HRESULT UnregisterClient(UIExtClientId clientId) noexcept override;
  HRESULT SetItem(UIExtClientId clientId, uint32_t itemId, const wchar_t* text, uint8_t flag,
                  uint32_t value) noexcept override;
  HRESULT RemoveItem(UIExtClientId clientId, uint32_t itemId) noexcept override;
  HRESULT SetClientValue(UIExtClientId clientId, uint32_t value) noexcept override;
  HRESULT SetToolbarStatus(UIExtClientId clientId, RatingState state, ToolbarStatusKind kind,
                           const wchar_t* text, const wchar_t* paneUrl,
                           const wchar_t* helpTopic) noexcept override;
  HRESULT SetBlockPageModule(UIExtClientId clientId, RatingState page,
                             const wchar_t* path) noexcept override;
  HRESULT GetResourceInstance(bool localized, HMODULE* module) noexcept override;
  HRESULT GetResourceModule(bool standard, HMODULE* module) noexcept override;
  HRESULT CreatePopupWindow(IPopupWindow** window) noexcept override;
  HRESULT SendEventWithPairs(uint32_t eventId, uint32_t detail, INameValueEnumerator* pairs,
                             bool flag) noexcept override;
  HRESULT SendEvent(uint32_t eventId, uint32_t detail, bool flag) noexcept override;
  HRESULT OpenSiteReport(const wchar_t* site, bool newWindow, bool noReferer) noexcept override;
  HRESULT ShowReportSiteDialog(const wchar_t* url, RatingState reportType) noexcept override;
  HRESULT BuildSiteReportUrl(const wchar_t* site, BSTR* url) noexcept override;
  void Uninitialize() noexcept override;

 private:
  HRESULT Initialize(IUIHost* host, WindowId windowId, CStateMgr* stateMgr) noexcept;
  [[nodiscard]] ComPtr<IUIHost> Host() const noexcept;
  HRESULT EnsureBrowserWindow(ComPtr<IBrowserWindow>& browser) noexcept;

  // Runs the body under the lock, as an operation that is called from outside.
  template <class Body>
  HRESULT Locked(HRESULT onException, Body body) const noexcept;

  qk::CCriticalSection m_lock;
  ComPtr<IUIHost> m_host;
  WindowId m_windowId = kNoWindowId;
  ComPtr<CStateMgr> m_stateMgr;
  ComPtr<IBrowserWindow> m_browserWindow;
  CClientRegistry m_clients;
  bool m_clientsNotified = false;
  CSharedResources m_resources;
  CPingSender m_pingSender;
};

}  // namespace vo
