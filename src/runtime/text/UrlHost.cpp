#include "runtime/text/UrlHost.h"

#include "runtime/Failure.h"
#include "support/Url.h"

namespace vo {

HRESULT GetUrlHost(std::wstring_view url, std::wstring& host) noexcept {
  const std::optional<CUrl> parts = CrackUrl(url);
  RETURN_HR_IF(E_FAIL, !parts);
  return Guarded(E_OUTOFMEMORY, [&] {
    host = parts->host;
    return S_OK;
  });
}

}  // namespace vo
