#pragma once

#include <string>

#include "controller/toolbar/UIControllerImpl.h"
#include "runtime/host/HostServices.h"
#include "sdk/UIExtension.h"

namespace vo {

// What the members of a controller instance know of their window. The instance fills it before the
// first event and empties it after the last, so they find all of it there.
class CWindowServices {
 public:
  WindowId id = kNoWindowId;
  ComPtr<IUIHost> host;
  ComPtr<IBrowserWindow> browser;
  ComPtr<IEventManagerThread> siteInfo;
  ComPtr<IUIExtensionSrvc> extension;
  ComPtr<CUIControllerImpl> toolbar;

  [[nodiscard]] BrowserType Browser() const noexcept;

  // The major version; 0 in another browser.
  [[nodiscard]] uint32_t InternetExplorerVersion() const noexcept;

  [[nodiscard]] RatingState ShownRating() const noexcept;

  // Empty when the host cannot tell.
  [[nodiscard]] std::wstring GetLocationUrl() const;
  [[nodiscard]] std::wstring GetBlockedUrl();
  [[nodiscard]] std::wstring GetBadPageUrl();

  // The page-information service is optional, and may turn up later than the window.
  [[nodiscard]] HRESULT EnsurePageInfoSrvc() noexcept;

 private:
  ComPtr<IPageInfoSrvc> m_pageInfo;
};

}  // namespace vo
