#include "platform/openservice/OpenServiceManager.h"

#include "platform/common/StandIn.h"
#include "platform/setup/InternetExplorer.h"
#include "sdk/OpenService.h"
#include "support/Files.h"
#include "support/RegistryKey.h"
#include "support/Url.h"

namespace vo::standin {
namespace {

class CSearchService final : public CStandIn<IOpenService> {
 public:
  explicit CSearchService(std::wstring scope) : m_scope{std::move(scope)} {}

  HRESULT SetDefault(BOOL makeDefault, HWND) noexcept override {
    STANDIN_CALL("OpenService.SetDefault");
    if (!makeDefault) return E_INVALIDARG;
    CRegistryKey scopes;
    LSTATUS status = scopes.Create(HKEY_CURRENT_USER, kSearchScopesKey);
    if (status == ERROR_SUCCESS) status = scopes.SetString(L"DefaultScope", m_scope);
    return HRESULT_FROM_WIN32(status);
  }

  HRESULT IsDefault(BOOL*) noexcept override { return E_NOTIMPL; }
  HRESULT GetID(BSTR*) noexcept override { return E_NOTIMPL; }

 private:
  const std::wstring m_scope;
};

// Having no state, it serves as its own class object.
class COpenServiceManager final : public CStandIn<IOpenServiceManager, IClassFactory> {
 public:
  HRESULT GetServiceByID(const wchar_t* id, IOpenService** service) noexcept override {
    *service = nullptr;
    STANDIN_CALL("OpenService.GetServiceByID");
    probe::Record("openService", id);
    constexpr std::wstring_view kPrefix = kSearchServiceIdPrefix;
    if (!std::wstring_view{id}.starts_with(kPrefix)) return E_INVALIDARG;

    std::wstring scope = PercentDecode(id + kPrefix.size());
    CRegistryKey key;
    const LSTATUS status = key.Open(HKEY_CURRENT_USER, JoinPath(kSearchScopesKey, scope).c_str());
    if (status == ERROR_SUCCESS) MakeObject<CSearchService>(std::move(scope)).CopyTo(service);
    return HRESULT_FROM_WIN32(status);
  }

  HRESULT InstallService(const wchar_t*, IOpenService**) noexcept override { return E_NOTIMPL; }
  HRESULT UninstallService(IOpenService*) noexcept override { return E_NOTIMPL; }

  HRESULT CreateInstance(IUnknown*, const GUID& iid, void** out) noexcept override {
    *out = nullptr;
    STANDIN_CALL("OpenService.CreateManager");
    return QueryInterface(iid, out);
  }

  HRESULT LockServer(BOOL) noexcept override { return S_OK; }
};

}  // namespace

COpenServiceRegistration::COpenServiceRegistration()
    : m_apartment{CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)} {
  CoRegisterClassObject(CLSID_OpenServiceManager, MakeObject<COpenServiceManager>()->Identity(),
                        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie);
}

COpenServiceRegistration::~COpenServiceRegistration() {
  CoRevokeClassObject(m_cookie);
  if (SUCCEEDED(m_apartment)) CoUninitialize();
}

}  // namespace vo::standin
