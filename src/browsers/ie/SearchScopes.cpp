#include "browsers/ie/SearchScopes.h"

#include <shlwapi.h>

#include "browsers/ie/RegistryBroker.h"
#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "sdk/OpenService.h"
#include "support/ComPtr.h"
#include "support/Files.h"
#include "support/RegistryKey.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kScopesKey[] = LR"(Software\Microsoft\Internet Explorer\SearchScopes)";
constexpr wchar_t kOwnScope[] = L"{B100006B-7F3C-4E21-9B6D-00000000006B}";
constexpr wchar_t kDefaultScopeValue[] = L"DefaultScope";
constexpr wchar_t kDisplayNameValue[] = L"DisplayName";
constexpr wchar_t kUrlValue[] = L"URL";

// The scope that Internet Explorer comes with may have no name.
constexpr wchar_t kBuiltInProviderName[] = L"Bing";
constexpr wchar_t kBuiltInProviderDomain[] = L"bing.com";

bool ReadDisplayName(const CRegistryKey& scope, std::wstring& name) {
  return scope.QueryString(nullptr, name) == ERROR_SUCCESS ||
         scope.QueryString(kDisplayNameValue, name) == ERROR_SUCCESS;
}

// Display names are localized, so the case of all letters is ignored.
bool IsSameName(const wchar_t* a, const wchar_t* b) {
  return CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

// Nothing without the installation folder: a path relative to no folder names no icon.
std::optional<std::wstring> IconPath() {
  const wchar_t* folder = qk::IsWindows64Bit() ? L"%INSTALLDIR64%" : L"%INSTALLDIR%";
  const std::optional<std::wstring> installed = qk::ExpandPathVariables(folder);
  if (!installed || installed->empty()) return std::nullopt;
  return JoinPath(*installed, LR"(images\misc\Talvor.ico)");
}

HRESULT GetSearchService(const std::wstring& scope, ComPtr<IOpenService>& service) {
  ComPtr<IOpenServiceManager> manager;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_OpenServiceManager, nullptr, CLSCTX_ALL,
                                    IID_IOpenServiceManager, manager.PutVoid()));
  wchar_t segment[MAX_PATH];
  DWORD size = ARRAYSIZE(segment);
  RETURN_IF_FAILED(UrlEscapeW(scope.c_str(), segment, &size, URL_ESCAPE_SEGMENT_ONLY));
  const std::wstring id = std::wstring{kSearchServiceIdPrefix} + segment;
  RETURN_IF_FAILED(manager->GetServiceByID(id.c_str(), service.Put()));
  RETURN_HR_IF(E_FAIL, !service);
  return S_OK;
}

}  // namespace

std::wstring OwnSearchScopeKey() { return JoinPath(kScopesKey, kOwnScope); }

HRESULT FindProviderByName(const wchar_t* name, std::wstring& scope) {
  CRegistryKey scopes;
  RETURN_HR_IF(E_FAIL,
               scopes.Open(HKEY_CURRENT_USER, kScopesKey, KEY_ENUMERATE_SUB_KEYS) != ERROR_SUCCESS);
  for (const std::wstring& candidate : scopes.SubKeyNames()) {
    CRegistryKey key;
    std::wstring displayName;
    if (key.Open(scopes.Get(), candidate.c_str()) == ERROR_SUCCESS &&
        ReadDisplayName(key, displayName) && IsSameName(displayName.c_str(), name)) {
      scope = candidate;
      return S_OK;
    }
  }
  RETURN_HR(E_FAIL);
}

HRESULT GetDefaultScopeName(std::wstring& name) {
  CRegistryKey scopes;
  CRegistryKey key;
  std::wstring scope;
  RETURN_HR_IF(E_FAIL,
               scopes.Open(HKEY_CURRENT_USER, kScopesKey, KEY_QUERY_VALUE) != ERROR_SUCCESS);
  RETURN_HR_IF(E_FAIL, scopes.QueryString(kDefaultScopeValue, scope) != ERROR_SUCCESS);
  RETURN_HR_IF(E_FAIL, key.Open(scopes.Get(), scope.c_str()) != ERROR_SUCCESS);
  if (ReadDisplayName(key, name)) return S_OK;

  std::wstring url;
  RETURN_HR_IF(E_FAIL, key.QueryString(kUrlValue, url) != ERROR_SUCCESS);
  RETURN_HR_IF(E_FAIL, !Contains(url, kBuiltInProviderDomain));
  name = kBuiltInProviderName;
  return S_OK;
}

HRESULT AddSearchScope(const wchar_t* name, const wchar_t* url, const wchar_t* suggestionsUrl) {
  std::wstring scope = kOwnScope;
  const bool installed = SUCCEEDED(FindProviderByName(name, scope));
  const std::wstring path = JoinPath(kScopesKey, scope);

  HRESULT nameResult = S_OK;
  if (!installed) {
    nameResult = SendRegistryBrokerWrite(path, kDisplayNameValue, name);
    if (const std::optional<std::wstring> icon = IconPath()) {
      TRACE_IF_FAILED(SendRegistryBrokerWrite(path, L"FaviconPath", *icon));
    } else {
      TraceError(L"The search provider {} gets no icon: the installation folder is unknown", name);
    }
  }
  const HRESULT urlResult = SendRegistryBrokerWrite(path, kUrlValue, url);
  // Every write is sent; but a provider without its name or its address has not been added.
  const HRESULT lastResult = SendRegistryBrokerWrite(path, L"SuggestionsURL_JSON", suggestionsUrl);
  RETURN_IF_FAILED(nameResult);
  RETURN_IF_FAILED(urlResult);
  RETURN_HR(lastResult);
}

HRESULT WriteDefaultScope(const std::wstring& scope) {
  RETURN_HR(SendRegistryBrokerWrite(kScopesKey, kDefaultScopeValue, scope));
}

HRESULT RequestDefaultScope(const std::wstring& scope) {
  ComPtr<IOpenService> service;
  RETURN_IF_FAILED(GetSearchService(scope, service));
  const HRESULT result = TRACE_IF_FAILED(service->SetDefault(TRUE, nullptr));
  return SUCCEEDED(result) || result == kOpenServiceDeclined ? result : WriteDefaultScope(scope);
}

}  // namespace vo
