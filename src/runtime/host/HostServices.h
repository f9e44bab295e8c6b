// Looking services up in the host. Each lookup empties `out` first, even without a host, so that a
// caller that tests it never meets a stale service. It answers E_FAIL without a host and otherwise
// what the host answers, and fills `out` only when that is exactly S_OK.
#pragma once

#include "sdk/host/BrowserWindow.h"
#include "sdk/host/Services.h"
#include "sdk/host/SiteInformation.h"
#include "sdk/host/Toolbar.h"
#include "sdk/host/UIHost.h"
#include "support/ComPtr.h"

struct IUIExtensionSrvc;

namespace vo {

template <class Service>
[[nodiscard]] HRESULT GetService(ComPtr<Service>& out, IUIHost* host) noexcept {
  out.Reset();
  if (!host) return E_FAIL;
  void* found = nullptr;
  const HRESULT result = host->GetService(Service::kId, &found);
  if (result == S_OK) out = ComPtr<Service>::Adopt(static_cast<Service*>(found));
  return result;
}

template <class Service>
[[nodiscard]] HRESULT GetWindowService(ComPtr<Service>& out, IUIHost* host,
                                       WindowId windowId) noexcept {
  out.Reset();
  if (!host) return E_FAIL;
  void* found = nullptr;
  const HRESULT result = host->GetWindowService(windowId, Service::kId, &found);
  if (result == S_OK) out = ComPtr<Service>::Adopt(static_cast<Service*>(found));
  return result;
}

// For a caller that cannot go on without the service: a success that brought none is E_FAIL.
template <class Service>
[[nodiscard]] HRESULT RequireService(ComPtr<Service>& out, IUIHost* host) noexcept {
  const HRESULT result = GetService(out, host);
  return SUCCEEDED(result) && !out ? E_FAIL : result;
}

template <class Service>
[[nodiscard]] HRESULT RequireWindowService(ComPtr<Service>& out, IUIHost* host,
                                           WindowId windowId) noexcept {
  const HRESULT result = GetWindowService(out, host, windowId);
  return SUCCEEDED(result) && !out ? E_FAIL : result;
}

inline constexpr auto& GetHostEnvironment = GetService<IHostEnvironment>;
inline constexpr auto& GetPageInfoSrvc = GetService<IPageInfoSrvc>;
inline constexpr auto& GetBrowserWindow = GetWindowService<IBrowserWindow>;
inline constexpr auto& GetToolbarDocument = GetWindowService<IToolbarDocument>;
inline constexpr auto& QueryEventManagerThread = GetWindowService<IEventManagerThread>;

// A template so that only its callers need the interface's definition.
template <std::same_as<IUIExtensionSrvc> Service>
[[nodiscard]] HRESULT GetUIExtensionSrvc(ComPtr<Service>& out, IUIHost* host,
                                         WindowId windowId) noexcept {
  return GetWindowService(out, host, windowId);
}

}  // namespace vo
