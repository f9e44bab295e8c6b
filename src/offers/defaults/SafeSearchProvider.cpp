#include "offers/defaults/SafeSearchProvider.h"

#include "browsers/SearchProviderImpl.h"
#include "runtime/Failure.h"
#include "runtime/resources/SafeStringLoader.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

HRESULT CreateProviders(IBrowserWindow* browser, ComPtr<ISearchProvider>& providers) noexcept {
  RETURN_HR_IF(E_FAIL, FAILED(CSearchProviderImpl::CreateInstance(browser, providers.Put())));
  return S_OK;
}

}  // namespace

std::wstring SafeSearchProviderName() {
  std::wstring name;
  return SafeLoadString(name) ? name : kOwnSearchProviderName;
}

HRESULT GetDefaultProviderName(IBrowserWindow* browser, std::wstring& name) noexcept {
  ComPtr<ISearchProvider> providers;
  RETURN_IF_FAILED(CreateProviders(browser, providers));
  Bstr current;
  RETURN_IF_FAILED(providers->get_defaultProvider(current.Put()));
  return Guarded(E_OUTOFMEMORY, [&] {
    name = current.View();
    return S_OK;
  });
}

bool IsSafeSearchDefault(IBrowserWindow* browser) noexcept {
  std::wstring current;
  std::wstring own;
  return SUCCEEDED(GetDefaultProviderName(browser, current)) && SafeLoadString(own) &&
         EqualsNoCase(current, own);
}

HRESULT SetSafeSearchDefault(IBrowserWindow* browser) noexcept {
  ComPtr<ISearchProvider> providers;
  RETURN_IF_FAILED(CreateProviders(browser, providers));
  return Guarded(E_OUTOFMEMORY, [&] {
    Bstr previous;
    TRACE_IF_FAILED(providers->get_defaultProvider(previous.Put()));
    const std::wstring own = SafeSearchProviderName();
    if (EqualsNoCase(previous.View(), own)) return S_OK;

    const HRESULT result = providers->SetDefaultProvider(own.c_str());
    if (SUCCEEDED(result)) TRACE_IF_FAILED(providers->SavePreviousDefault(previous.Get()));
    RETURN_HR(result);
  });
}

}  // namespace vo
