#pragma once

#include <memory>

#include "platform/host/window/Tab.h"
#include "sdk/host/BrowserWindow.h"

namespace vo::standin {

// What the address of every block page begins with in that browser.
[[nodiscard]] std::wstring_view BlockPageBaseUrl(BrowserType type) noexcept;

// The library's way to one window's tab. It records what it is asked for:
//   host.Navigate            the address, then " [new window]" and " [replace]" where they apply
//   host.NavigateHeaders     the headers of NavigateEx, when there are any
//   host.NavigateToResource  "PAGE from PATH", then " [replace]"
//   host.SetHomePage         "KIND ADDRESS"
//   host.CheckSearchEngine   the name
class CBrowser final
    : public CStandIn<IBrowserWindow, IBrowserExtensionMessage, IFirefoxSearchHelper> {
 public:
  CBrowser(std::shared_ptr<HostContext> context, ComPtr<CTab> tab) noexcept;

  // There are none until a frame, or a test, gives them.
  void SetWindows(HWND top, HWND page) noexcept;

  HRESULT Navigate(const wchar_t* url, NavigateFlags flags, bool replace) noexcept override;
  HRESULT NavigateToResource(HMODULE module, const wchar_t* modulePath, const wchar_t* pageName,
                             NavigateFlags flags, bool replace) noexcept override;
  HRESULT GetBlockPageBaseUrl(BSTR* baseUrl) noexcept override;
  HRESULT Stop() noexcept override;
  HRESULT GetLocationUrl(BSTR* url) noexcept override;
  HRESULT GetDocument(IBrowserDocument** document) noexcept override;
  HRESULT GetBrowserType(BrowserType* type) noexcept override;
  HRESULT GetVersion(uint32_t* major, uint32_t* minor) noexcept override;
  HRESULT GetTopWindow(HWND* window) noexcept override;
  HRESULT GetOwnerWindow(HWND* window) noexcept override;
  HRESULT GetRightAlignFlag(bool* rightAligned) noexcept override;
  HRESULT QueryCapability(BrowserCapability capability, bool* present) noexcept override;
  HRESULT QueryHomePage(HomePageKind kind, BSTR* url) noexcept override;
  HRESULT SetHomePage(HomePageKind kind, const wchar_t* url) noexcept override;
  HRESULT NavigateEx(const wchar_t* url, NavigateFlags flags, const wchar_t* target,
                     const wchar_t* postData, const wchar_t* headers) noexcept override;
  HRESULT GetContentRect(RECT* rect) noexcept override;
  HRESULT GetToolbarVisible(bool* visible) noexcept override;

  HRESULT IsTabActive(bool* active) noexcept override;
  HRESULT CheckSearchEngine(const wchar_t* displayName, bool* installed) noexcept override;

 private:
  void* FindInterface(const GUID& iid) noexcept override;
  [[nodiscard]] const BrowserProfile& Profile() const noexcept { return m_context->profile; }

  const std::shared_ptr<HostContext> m_context;
  const ComPtr<CTab> m_tab;
  HWND m_topWindow = nullptr;
  HWND m_pageWindow = nullptr;
};

}  // namespace vo::standin
