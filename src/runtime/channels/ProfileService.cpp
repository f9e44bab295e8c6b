#include "runtime/channels/ProfileService.h"

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "runtime/channels/ElapsedTimeTracer.h"
#include "runtime/channels/ProtectionForceLoad.h"
#include "runtime/loading/ComponentLoader.h"
#include "sdk/channels/ServiceHost.h"
#include "support/DataCollections.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kUserSessionArgument[] = L"usersession";
constexpr wchar_t kActivityModule[] = L"voActivity.dll";
constexpr wchar_t kActivityModulePath[] = L"%INSTALLDIR64%\\voActivity.dll";
constexpr wchar_t kActivityModuleDescription[] = L"QVO Keyvane Service";
constexpr uint32_t kSlowForceLoadMs = 500;

bool IsUserSessionService(IQkHostServiceEntry& service) noexcept {
  ComPtr<IQkDataElement> commandLine;
  TRACE_IF_FAILED(service.GetServiceCommandLine(commandLine.Put()));
  return ContainsNoCase(ViewOf(commandLine), kUserSessionArgument);
}

bool HasActivityModule(IQkHostServiceEntry& service) noexcept {
  ComPtr<IQkDataCollection> modules;
  if (FAILED(TRACE_IF_FAILED(service.GetModules(modules.Put()))) || !modules) return false;
  for (uint32_t i = 0; i < modules->GetCount(); ++i) {
    const auto module = QueryItem<IQkHostServiceEntry2>(modules.Get(), i);
    ComPtr<IQkDataElement> imagePath;
    if (module) TRACE_IF_FAILED(module->GetImagePath(imagePath.Put()));
    if (ContainsNoCase(ViewOf(imagePath), kActivityModule)) return true;
  }
  return false;
}

// The product's service cannot ask itself to load the protection.
HRESULT RefuseInsideProductService() {
  std::wstring processName;
  if (!GetProcessFileName(processName)) return S_OK;
  const std::optional<std::wstring> serviceName = qk::ExpandPathVariables(L"%SERVICEFILENAME%");
  RETURN_HR_IF(E_UNEXPECTED, !serviceName);
  RETURN_HR_IF(HRESULT_FROM_WIN32(ERROR_NOT_READY), EqualsNoCase(processName, *serviceName));
  return S_OK;
}

HRESULT AddActivityModule(IQkHostServiceEntry& service) {
  if (IsForceLoadNeeded()) {
    RETURN_IF_FAILED(RefuseInsideProductService());
    const CElapsedTimeTracer tracer{L"QUIL::KLT::ForceLoad()", kSlowForceLoadMs};
    TRACE_IF_FAILED(QUIL::KLT::ForceLoad());
  }
  const std::optional<std::wstring> path = qk::ExpandPathVariables(kActivityModulePath);
  RETURN_HR_IF(E_UNEXPECTED, !path);
  TRACE_IF_FAILED(service.AddModule(path->c_str(), kActivityModuleDescription));
  return S_OK;
}

}  // namespace

HRESULT EnsureProfileService(bool checkOnly) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    CVerifiedComponentLoader loader;
    RETURN_HR_IF(E_FAIL, FAILED(LoadServiceHostComponent(loader)));
    ComPtr<IQkHostServiceManager> manager;
    RETURN_HR_IF(E_FAIL,
                 FAILED(loader.CreateObject(CLSID_QkHostServiceManager, manager)) || !manager);
    ComPtr<IQkDataCollection> services;
    RETURN_IF_FAILED(manager->GetServices(services.Put()));
    RETURN_HR_IF(E_FAIL, !services);

    for (uint32_t i = 0; i < services->GetCount(); ++i) {
      const auto service = QueryItem<IQkHostServiceEntry>(services.Get(), i);
      if (!service) {
        TraceError(L"Entry {} of the service list is no service", i);
      } else if (IsUserSessionService(*service) && !HasActivityModule(*service)) {
        if (checkOnly) return S_FALSE;
        RETURN_IF_FAILED(AddActivityModule(*service));
      }
    }
    return S_OK;
  });
}

}  // namespace vo
