#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "platform/host/services/Publisher.h"
#include "platform/host/services/StateManager.h"
#include "platform/host/web/Web.h"
#include "sdk/host/BrowserType.h"

namespace vo::standin {

// Which browser the host stands in for, and what that browser answers.
struct BrowserProfile {
  BrowserType type = kBrowserTypeIE;
  uint32_t majorVersion = 11;
  uint32_t minorVersion = 0;
  bool toolbarVisible = true;
  bool blocksByConfirmation = false;  // Chrome
  bool hasPageProxy = true;           // Chrome
  bool tabActive = true;              // Chrome
  bool hasSearchEngine = true;        // Firefox
};

// What the windows of one host share. The library may hold on to a part of a window after the host
// has gone, so each part owns a share of this.
struct HostContext {
  BrowserProfile profile;
  CWeb web;
  const ComPtr<CStateManager> states = MakeObject<CStateManager>();
  const ComPtr<CPublisher> publisher = MakeObject<CPublisher>();

  // Chrome numbers the windows around its tabs itself. Here they count from 101, so that none is
  // mistaken for the WindowId of a tab.
  std::atomic<int32_t> lastChromeWindowId = 100;

  // Without it, a request for a new window is only recorded.
  std::function<void(const std::wstring& url)> openWindow;

  // A window that starts or stops may ask for the home page from any thread.
  std::mutex homePageLock;
  std::wstring homePage;
};

}  // namespace vo::standin
