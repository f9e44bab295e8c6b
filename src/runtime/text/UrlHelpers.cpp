#include "runtime/text/UrlHelpers.h"

#include "runtime/Failure.h"
#include "runtime/text/SiteDomain.h"
#include "support/Url.h"

namespace vo {

HRESULT GetRegistrableDomain(ZString url, std::wstring& domain) noexcept {
  domain.clear();
  RETURN_HR_IF(E_INVALIDARG, !url.Get());
  const std::optional<CUrl> parts = CrackUrl(url.Get());
  RETURN_HR_IF(E_FAIL, !parts);
  return Guarded(E_OUTOFMEMORY, [&] {
    domain = ReduceToSiteDomain(parts->host.empty() ? url.Get() : PercentDecode(parts->host));
    return S_OK;
  });
}

}  // namespace vo
