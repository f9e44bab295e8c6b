#include "browsers/SearchProviderImpl.h"

#include "browsers/chrome/ChromeProfile.h"
#include "browsers/ie/ProtectedDefaults.h"
#include "browsers/ie/SearchScopes.h"
#include "browsers/ie/UrlSearchHooks.h"
#include "browsers/portal/PortalLink.h"
#include "browsers/settings/UserSettings.h"
#include "runtime/Failure.h"
#include "runtime/settings/SettingsStore.h"
#include "support/Bstr.h"

namespace vo {
namespace {

constexpr uint32_t kFirstVersionWithOpenServices = 8;

// Succeeds when Chrome searches through the product, by its own setting or by the extension.
HRESULT CheckChromeUsesOwnProvider() {
  bool isDefault = false;
  TRACE_IF_FAILED(IsOwnSearchProviderDefault(isDefault));
  if (isDefault) return S_OK;

  bool present = false;
  RETURN_IF_FAILED(IsFixedExtensionIdPresent(present));
  RETURN_HR_IF(E_FAIL, !present);
  bool disabled = true;
  RETURN_IF_FAILED(IsExtensionDisabled(kSafeSearchExtensionId, disabled));
  RETURN_HR_IF(E_FAIL, disabled);
  return S_OK;
}

}  // namespace

HRESULT CSearchProviderImpl::CreateInstance(IBrowserWindow* browser,
                                            ISearchProvider** out) noexcept {
  RETURN_HR_IF(E_POINTER, !out);
  *out = nullptr;
  RETURN_HR_IF(E_INVALIDARG, !browser);
  BrowserType browserType = kBrowserTypeUnknown;
  RETURN_IF_FAILED(browser->GetBrowserType(&browserType));
  return Guarded(E_OUTOFMEMORY, [&] {
    MakeObject<CSearchProviderImpl>(browser, browserType).CopyTo(out);
    return S_OK;
  });
}

HRESULT CSearchProviderImpl::AddProvider(const wchar_t* name, const wchar_t* url,
                                         const wchar_t* suggestionsUrl) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE);
  RETURN_HR_IF(E_INVALIDARG, !url);
  TraceInfo(L"Adding the search provider {}", name);
  // No suggestions address is written as an empty one, so that a scope found by its name does not
  // keep the address of the provider that it had before.
  return Guarded(E_OUTOFMEMORY,
                 [&] { return AddSearchScope(name, url, suggestionsUrl ? suggestionsUrl : L""); });
}

HRESULT CSearchProviderImpl::IsProviderInstalled(const wchar_t* name, bool& installed) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  installed = false;
  RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE);
  return Guarded(E_OUTOFMEMORY, [&] {
    std::wstring scope;
    RETURN_IF_FAILED(FindProviderByName(name, scope));
    installed = true;
    return S_OK;
  });
}

HRESULT CSearchProviderImpl::get_defaultProvider(BSTR* name) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    if (m_browserType == kBrowserTypeChrome) {
      RETURN_IF_FAILED(CheckChromeUsesOwnProvider());
      return CopyToBstr(kOwnSearchProviderName, name);
    }
    RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE);
    std::wstring displayName;
    RETURN_IF_FAILED(GetDefaultScopeName(displayName));
    return CopyToBstr(displayName, name);
  });
}

HRESULT CSearchProviderImpl::SetDefaultProvider(const wchar_t* name) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  return Guarded(E_OUTOFMEMORY, [&] {
    if (m_browserType == kBrowserTypeChrome) return OpenChromePortal();
    RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE);
    return SetDefaultScope(name);
  });
}

HRESULT CSearchProviderImpl::GetFirstUrlSearchHook(BSTR* hook) noexcept {
  RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE);
  return Guarded(E_FAIL, [&] {
    std::vector<std::wstring> hooks;
    RETURN_IF_FAILED(ListUrlSearchHooks(hooks));
    return hooks.empty() ? S_OK : CopyToBstr(hooks.front(), hook);
  });
}

HRESULT CSearchProviderImpl::SetFirstUrlSearchHook(const wchar_t* hook) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !hook);
  RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE);
  return Guarded(E_FAIL, [&] { return MoveUrlSearchHookToFront(hook); });
}

HRESULT CSearchProviderImpl::SavePreviousDefault(const wchar_t* name) noexcept {
  const UserKeyPaths paths = CurrentUserKeyPaths();
  RETURN_HR_IF(E_FAIL, !name || paths.toolbar.empty());
  RETURN_HR_IF(E_FAIL, FAILED(CSettingsStore{}.WriteString(paths.toolbar, kPrevDspForIE, name)));
  return S_OK;
}

HRESULT CSearchProviderImpl::OpenChromePortal() {
  std::wstring url;
  RETURN_IF_FAILED(BuildPortalLinkUrl(url, kBrowserTypeChrome));
  const HRESULT result = m_browser->Navigate(url.c_str(), kNavigateSameWindow, false);
  if (SUCCEEDED(result)) return result;
  TraceError(L"Cannot navigate to {}", url);
  return E_FAIL;
}

HRESULT CSearchProviderImpl::SetDefaultScope(const wchar_t* name) {
  std::wstring scope;
  RETURN_IF_FAILED(FindProviderByName(name, scope));
  uint32_t major = 0;
  uint32_t minor = 0;
  TRACE_IF_FAILED(m_browser->GetVersion(&major, &minor));
  const bool canAsk = major >= kFirstVersionWithOpenServices && !IsIEDefaultsProtected();
  return canAsk ? RequestDefaultScope(scope) : WriteDefaultScope(scope);
}

}  // namespace vo
