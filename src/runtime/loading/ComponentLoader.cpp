#include "runtime/loading/ComponentLoader.h"

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "sdk/settings/Manager.h"
#include "support/Files.h"

namespace vo {

FrameworkResult CComponentLoader::Load(const wchar_t* path) noexcept {
  if (IsLoaded()) return kFrameworkOk;
  RETURN_HR_IF(kFrameworkBadPointer, !path);
  RETURN_IF_FAILED(VerifyFile(path));

  UniqueModule module{LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)};
  RETURN_HR_IF(kFrameworkLoadFailed, !module);
  auto* getFactory = FindExport<GetFactoryFunction>(module.Get(), kGetFactoryExport);
  RETURN_HR_IF(kFrameworkExportsMissing,
               !getFactory || !GetProcAddress(module.Get(), kGetObjectCountExport));

  m_module = std::move(module);
  m_getFactory = getFactory;
  return kFrameworkOk;
}

FrameworkResult CComponentLoader::CreateObject(const GUID& classId, const GUID& iid,
                                               void** out) const noexcept {
  RETURN_HR_IF(kFrameworkBadPointer, !out || !m_getFactory);
  *out = nullptr;
  ComPtr<IOrvFactory> factory;
  RETURN_IF_FAILED(m_getFactory(classId, factory.Put()));
  RETURN_HR_IF(E_POINTER, !factory);
  RETURN_HR(factory->CreateInstance(iid, out));
}

FrameworkResult CSignatureCheckingLoader::VerifyFile(const wchar_t* path) noexcept {
  if (!m_verifier) StartVerifier();
  RETURN_HR_IF(kFrameworkLoadFailed, GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES);
  if (!m_verifier) return kFrameworkOk;
  RETURN_HR_IF(kFrameworkFileRefused, m_verifier->Verify(path, SignatureCheck::kMakerSignature) ==
                                          SignatureVerdict::kRefused);
  return kFrameworkOk;
}

void CSignatureCheckingLoader::StartVerifier() noexcept {
  ComPtr<IQkSigChk> object;
  if (FAILED(LoadSignatureCheckComponent(m_verifierLoader)) ||
      FAILED(m_verifierLoader.CreateObject(CLSID_QkSigChkVerifier, object))) {
    return;
  }
  ComPtr<IQkSigChkVerifier> verifier = Query<IQkSigChkVerifier>(object);
  constexpr VerifierMode kMode = VerifierMode::kComponents;
  if (!verifier || verifier->EnterMode(kMode) != kMode) return;
  TRACE_IF_FAILED(object->Start(kMode));
  m_verifier = std::move(verifier);
}

FrameworkResult LoadSharedComponent(CComponentLoader& loader, const wchar_t* fileName) noexcept {
  return Guarded(kFrameworkOutOfMemory, [&]() -> FrameworkResult {
    bool retried = false;
    const std::optional<std::wstring> folder = qk::GetSharedComponentsDirectory(&retried);
    RETURN_HR_IF(retried ? kFrameworkFail : kFrameworkLoadFailed, !folder);
    return loader.Load(JoinPath(*folder, fileName).c_str());
  });
}

FrameworkResult LoadSettingsComponent(CComponentLoader& loader) noexcept {
  return LoadSharedComponent(loader, kSettingsLibrary);
}

FrameworkResult LoadSignatureCheckComponent(CComponentLoader& loader) noexcept {
  return LoadSharedComponent(loader, kSignatureCheckLibrary);
}

FrameworkResult LoadServiceHostComponent(CComponentLoader& loader) noexcept {
  return LoadSharedComponent(loader, L"qkHost.dll");
}

}  // namespace vo
