#include "sdk/base/ObjectCreation.h"

#include <map>
#include <mutex>

#include "platform/base/Silo.h"
#include "platform/common/ComponentLibrary.h"
#include "platform/common/Installation.h"
#include "platform/common/StandIn.h"
#include "sdk/FeatureKit.h"
#include "sdk/SignatureCheck.h"
#include "sdk/UrlParamService.h"
#include "sdk/base/StatisticsSender.h"
#include "sdk/channels/ServiceHost.h"
#include "sdk/settings/Manager.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo::standin {
namespace {

struct InstalledClass {
  GUID classId;
  const wchar_t* library;  // in the shared-components directory
};

constexpr InstalledClass kInstalledClasses[] = {
    {CLSID_QkSettingsManager, kSettingsLibrary},      {CLSID_QkSettingsObject, kSettingsLibrary},
    {CLSID_HVQFeatureManager, L"hvqKit.dll"},         {CLSID_UrlParamService, L"qkUrl.dll"},
    {CLSID_ProtectionLoader, L"qkHost.dll"},          {CLSID_StatisticsSender, L"qkPing.dll"},
    {CLSID_QkSigChkVerifier, kSignatureCheckLibrary},
};

std::wstring SharedComponentPath(const wchar_t* library) {
  return JoinPath(ReadInstallationValue(kSharedComponentsValue).value_or(L""), library);
}

// Checks each library once, and keeps it loaded for the life of the process.
class CLoadedLibraries {
 public:
  FrameworkResult Create(const std::wstring& path, const GUID& classId, const GUID& iid,
                         void** out) {
    *out = nullptr;
    HMODULE module = nullptr;
    const FrameworkResult result = Load(path, module);
    return FAILED(result) ? result : CreateFromModule(module, classId, iid, out);
  }

 private:
  FrameworkResult Load(const std::wstring& path, HMODULE& module) {
    const std::scoped_lock lock{m_mutex};
    CComponentLibrary& library = m_libraries[path];
    if (!library) {
      if (!PathExists(path)) return kFrameworkLoadFailed;
      if (IsRefused(path)) return kFrameworkFileRefused;
      library = CComponentLibrary{path};
    }
    module = library.Module();
    return kFrameworkOk;
  }

  bool IsRefused(const std::wstring& path) {
    if (EqualsNoCase(FileNameOf(path), kSignatureCheckLibrary)) return false;
    if (!m_verifier) m_verifier = CComponentLibrary{SharedComponentPath(kSignatureCheckLibrary)};
    const auto verifier = m_verifier.Create<IQkSigChkVerifier>(CLSID_QkSigChkVerifier);
    return verifier && verifier->Verify(path.c_str(), SignatureCheck::kMakerSignature) ==
                           SignatureVerdict::kRefused;
  }

  std::mutex m_mutex;
  std::map<std::wstring, CComponentLibrary, LessNoCase> m_libraries;
  CComponentLibrary m_verifier;
};

class CModuleLoader final : public CStandIn<IQkModuleLoader, IModuleLock> {
 public:
  // It unloads nothing, so its locks are only counted.
  FrameworkResult LockModule(HMODULE) noexcept override {
    STANDIN_CALL("qkBase.LockModule");
    return kFrameworkOk;
  }

  FrameworkResult UnlockModule(HMODULE) noexcept override {
    STANDIN_CALL("qkBase.UnlockModule");
    return kFrameworkOk;
  }

  FrameworkResult CreateFromFile(const wchar_t* path, const GUID& classId, const GUID& iid,
                                 uint32_t, void** out) noexcept override {
    STANDIN_CALL("qkBase.CreateFromFile");
    return Immortal<CLoadedLibraries>().Create(path, classId, iid, out);
  }

  FrameworkResult CreateFromModule(HMODULE module, const GUID& classId, const GUID& iid, uint32_t,
                                   void** out) noexcept override {
    STANDIN_CALL("qkBase.CreateFromModule");
    return standin::CreateFromModule(module, classId, iid, out);
  }
};

class CObjectCreationService final : public CStandIn<IQkObjectCreationService> {
 public:
  FrameworkResult CreateObject(const GUID& classId, const GUID& iid, void** out) noexcept override {
    STANDIN_CALL("qkBase.CreateObject");
    for (const InstalledClass& installed : kInstalledClasses) {
      if (installed.classId != classId) continue;
      return Immortal<CLoadedLibraries>().Create(SharedComponentPath(installed.library), classId,
                                                 iid, out);
    }
    return kFrameworkBadPointer;
  }
};

}  // namespace
}  // namespace vo::standin

namespace qk {

FrameworkResult CreateModuleLoader(IQkModuleLoader** out) noexcept {
  STANDIN_CALL("qkBase.CreateModuleLoader");
  vo::MakeObject<vo::standin::CModuleLoader>().CopyTo(out);
  return kFrameworkOk;
}

FrameworkResult GetObjectCreationService(IQkObjectCreationService** out) noexcept {
  STANDIN_CALL("qkBase.GetObjectCreationService");
  vo::MakeObject<vo::standin::CObjectCreationService>().CopyTo(out);
  return kFrameworkOk;
}

}  // namespace qk
