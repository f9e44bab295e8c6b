#include "runtime/host/BrowserTab.h"

#include "runtime/Failure.h"
#include "support/Bstr.h"

namespace vo {

std::wstring LocationUrlOf(IBrowserWindow& browser) {
  Bstr url;
  TRACE_IF_FAILED(browser.GetLocationUrl(url.Put()));
  return url.Text();
}

HRESULT OpenInNewWindow(IBrowserWindow& browser, ZString url) noexcept {
  RETURN_HR(browser.NavigateEx(url.Get(), kNavigateNewWindow, nullptr, nullptr, nullptr));
}

}  // namespace vo
