#include "runtime/text/UrlHelpers.h"

#include "runtime/Failure.h"
#include "runtime/text/SiteDomain.h"

namespace vo {

std::optional<CUrl> CrackUrlNoThrow(const wchar_t* text) noexcept {
  return text ? CrackUrl(text) : std::nullopt;
}

HRESULT GetRegistrableDomain(ZString url, std::wstring& domain) noexcept {
  domain.clear();
  RETURN_HR_IF(E_INVALIDARG, !url.Get());
  const std::optional<CUrl> parts = CrackUrlNoThrow(url.Get());
  RETURN_HR_IF(E_FAIL, !parts);
  return Guarded(E_OUTOFMEMORY, [&] {
    domain = ReduceToSiteDomain(parts->host.empty() ? url.Get() : PercentDecode(parts->host));
    return S_OK;
  });
}

}  // namespace vo
