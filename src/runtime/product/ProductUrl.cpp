/*
 * Puts together the address of a product web page from a base, an optional target and a query
 * describing the installation. The query is built first, though it comes last in the address,
 * because its length limits the room for the target.
 */
#include "runtime/product/ProductUrl.h"

#include "runtime/Failure.h"
#include "runtime/product/Edition.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/text/UrlParameter.h"

namespace vo {

void AppendProductQuery(std::wstring& query) {
  // Starts as "other", so the parameter has a value even if getting the name throws.
  std::wstring_view code = ProductCodeOfName(L"");
  Guarded([&] { code = ProductCodeOfName(GetProductName()); });
  query.append(L"&product=").append(code);
  if (const std::wstring version = GetVersionFolder(); !version.empty()) {
    query.append(L"&version=").append(version);
  }
  if (const std::wstring language = GetUiLanguageCode(); !language.empty()) {
    query.append(L"&lang=").append(language);
  }
  if (HasProductAttribute7()) query.append(L"&siteName=&pid=");
  query.append(L"&source=toolbar");
}

HRESULT BuildProductUrl(std::wstring_view target, std::wstring_view base,
                        std::wstring& url) noexcept {
  RETURN_HR_IF(E_INVALIDARG, base.empty());
  return Guarded(E_OUTOFMEMORY, [&] {
    std::wstring query;
    AppendProductQuery(query);
    std::wstring address = std::wstring{base} + L'?';
    if (!target.empty()) {
      address += L"url=";
      // Counts all but the target: a base of 40, "?url=" and a query of 60 make 105.
      const size_t reserved = address.size() + query.size();
      std::wstring escaped;
      const auto escape = [&] {
        escaped = EncodeUrlParameter(target, reserved);
        return true;
      };
      RETURN_HR_IF(E_FAIL, !Guarded(false, escape));
      address += escaped;
    }
    url = address + query;
    return S_OK;
  });
}

}  // namespace vo
