// The browser behind a window. Every BSTR handed out is the caller's to free.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/host/BrowserType.h"
#include "sdk/host/PageDocument.h"

inline constexpr GUID IID_IBrowserWindow = MakeId(0xA10000CA);
inline constexpr GUID IID_IBrowserHostWindow = MakeId(0xA1000015);
inline constexpr GUID IID_IBrowserExtensionMessage = MakeId(0xA10000CB);
inline constexpr GUID IID_IFirefoxSearchHelper = MakeId(0xA100008E);

enum class NavigateFlags : uint16_t {
  kNavigateSameWindow = 0,
  kNavigateNewWindow = 2,
};
using enum NavigateFlags;

enum class HomePageKind : uint32_t {
  kHomePageStart = 10,
  kHomePageStartAndNewTab = 14,
};
using enum HomePageKind;

enum class BrowserCapability : uint32_t {
  // Chrome without the extension's pages: the tab can only be sent to "about:blank", and the user
  // has to be asked in a dialog.
  kCapabilityBlockByConfirmation = 800,
};
using enum BrowserCapability;

// Per window. A navigation begins after the call that asks for it has returned, always with the
// new-navigation event. With `replace`, it takes the current page's place in the history.
struct IBrowserWindow : IOrvBase {
  static constexpr GUID kId = IID_IBrowserWindow;

  virtual HRESULT Navigate(const wchar_t* url, NavigateFlags flags, bool replace) noexcept = 0;

  // Shows the HTML resource `pageName` of `module`. `modulePath` is the module's file; for Chrome
  // it is the extension's folder of pages, or null to block by confirmation.
  virtual HRESULT NavigateToResource(HMODULE module, const wchar_t* modulePath,
                                     const wchar_t* pageName, NavigateFlags flags,
                                     bool replace) noexcept = 0;

  // What the address of every page shown through NavigateToResource begins with.
  virtual HRESULT GetBlockPageBaseUrl(BSTR* baseUrl) noexcept = 0;

  virtual HRESULT Stop() noexcept = 0;
  virtual HRESULT GetLocationUrl(BSTR* url) noexcept = 0;
  virtual HRESULT GetDocument(IBrowserDocument** document) noexcept = 0;
  virtual HRESULT GetBrowserType(BrowserType* type) noexcept = 0;
  virtual HRESULT GetVersion(uint32_t* major, uint32_t* minor) noexcept = 0;

  // The browser's top-level window, and the window that shows the page and owns pop-ups.
  virtual HRESULT GetTopWindow(HWND* window) noexcept = 0;
  virtual HRESULT GetOwnerWindow(HWND* window) noexcept = 0;

  // Whether the toolbar's buttons stand at the right edge.
  virtual HRESULT GetRightAlignFlag(bool* rightAligned) noexcept = 0;

  virtual HRESULT QueryCapability(BrowserCapability capability, bool* present) noexcept = 0;
  virtual HRESULT QueryHomePage(HomePageKind kind, BSTR* url) noexcept = 0;
  virtual HRESULT SetHomePage(HomePageKind kind, const wchar_t* url) noexcept = 0;

  // The last three may be null. Each line of `headers` ends with CR LF.
  virtual HRESULT NavigateEx(const wchar_t* url, NavigateFlags flags, const wchar_t* target,
                             const wchar_t* postData, const wchar_t* headers) noexcept = 0;

  // In screen coordinates.
  virtual HRESULT GetContentRect(RECT* rect) noexcept = 0;

  // A browser that cannot tell leaves `visible` as it was.
  virtual HRESULT GetToolbarVisible(bool* visible) noexcept = 0;
};

// Per window: the strip of the browser that holds the toolbar.
struct IBrowserHostWindow : IOrvBase {
  static constexpr GUID kId = IID_IBrowserHostWindow;

  // In screen coordinates.
  virtual HRESULT GetRect(RECT* rect) noexcept = 0;
};

// Chrome's IBrowserWindow also answers this.
struct IBrowserExtensionMessage : IOrvBase {
  static constexpr GUID kId = IID_IBrowserExtensionMessage;

  // Whether the product's extension reports the tab as the one in front.
  virtual HRESULT IsTabActive(bool* active) noexcept = 0;
};

// Firefox's IBrowserWindow also answers this.
struct IFirefoxSearchHelper : IOrvBase {
  static constexpr GUID kId = IID_IFirefoxSearchHelper;

  virtual HRESULT CheckSearchEngine(const wchar_t* displayName, bool* installed) noexcept = 0;
};
