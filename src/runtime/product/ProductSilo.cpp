#include "runtime/product/ProductSilo.h"

#include "runtime/Failure.h"
#include "runtime/product/ProductRegistry.h"
#include "support/Files.h"

namespace vo {

bool IsProductSiloSet() noexcept {
  // An installation outside a silo has no such value, which is no error; a key that cannot be
  // opened is.
  return Guarded(false, [] {
    return !ReadProductValue(L"ProductSilo", TraceFailures::kOfTheKeyOnly).value_or(L"").empty();
  });
}

HRESULT GetChromeExtensionId(std::wstring& id) noexcept {
  id.clear();
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const std::optional<std::wstring> productKey = qk::GetProductRegistryPath();
    RETURN_HR_IF(E_FAIL, !productKey);
    std::optional<std::wstring> value =
        ReadMachineValue(JoinPath(*productKey, L"Browser Framework\\Chrome"), L"EXTENSIONID");
    RETURN_HR_IF(E_FAIL, !value);
    id = std::move(*value);
    return S_OK;
  });
}

}  // namespace vo
