#include "controller/instance/WindowServices.h"

#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "support/Bstr.h"

namespace vo {

BrowserType CWindowServices::Browser() const noexcept {
  BrowserType type = toolbar ? toolbar->GetBrowserType() : kBrowserTypeUnknown;
  if (type == kBrowserTypeUnknown && browser) TRACE_IF_FAILED(browser->GetBrowserType(&type));
  return type;
}

uint32_t CWindowServices::InternetExplorerVersion() const noexcept {
  uint32_t major = 0;
  uint32_t minor = 0;
  if (Browser() == kBrowserTypeIE) TRACE_IF_FAILED(browser->GetVersion(&major, &minor));
  return major;
}

RatingState CWindowServices::ShownRating() const noexcept {
  RatingState state = kRatingSafe;
  TRACE_IF_FAILED(toolbar->GetCurrentState(state));
  return state;
}

std::wstring CWindowServices::GetLocationUrl() const { return LocationUrlOf(*browser); }

std::wstring CWindowServices::GetBlockedUrl() {
  Bstr url;
  if (SUCCEEDED(EnsurePageInfoSrvc())) TRACE_IF_FAILED(m_pageInfo->GetBlockedUrl(id, url.Put()));
  return url.Text();
}

std::wstring CWindowServices::GetBadPageUrl() {
  Bstr url;
  if (SUCCEEDED(EnsurePageInfoSrvc())) TRACE_IF_FAILED(m_pageInfo->GetBadPageUrl(id, url.Put()));
  return url.Text();
}

HRESULT CWindowServices::EnsurePageInfoSrvc() noexcept {
  if (m_pageInfo) return S_OK;
  RETURN_HR(RequireService(m_pageInfo, host.Get()));
}

}  // namespace vo
