// Loaders that hold a component library themselves, rather than through the base library. The
// objects made by one must be released before it. One thread uses a loader at a time.
#pragma once

#include "sdk/Object.h"
#include "sdk/SignatureCheck.h"
#include "support/ComPtr.h"
#include "support/Handles.h"

namespace vo {

class CComponentLoader {
 public:
  CComponentLoader() noexcept = default;
  virtual ~CComponentLoader() = default;
  CComponentLoader(const CComponentLoader&) = delete;
  CComponentLoader& operator=(const CComponentLoader&) = delete;

  // A loader loads once: after a success this answers kFrameworkOk, whatever the path.
  [[nodiscard]] FrameworkResult Load(const wchar_t* path) noexcept;
  [[nodiscard]] bool IsLoaded() const noexcept { return m_getFactory != nullptr; }

  [[nodiscard]] FrameworkResult CreateObject(const GUID& classId, const GUID& iid,
                                             void** out) const noexcept;

  template <class Interface>
  [[nodiscard]] FrameworkResult CreateObject(const GUID& classId,
                                             ComPtr<Interface>& out) const noexcept {
    return CreateObject(classId, IdOf<Interface>(), out.PutVoid());
  }

 protected:
  virtual FrameworkResult VerifyFile(const wchar_t*) noexcept { return kFrameworkOk; }

 private:
  UniqueModule m_module;
  GetFactoryFunction* m_getFactory = nullptr;
};

// Loads no file that the maker's verifier refuses. Where there is no verifier, every file passes.
class CSignatureCheckingLoader : public CComponentLoader {
 protected:
  FrameworkResult VerifyFile(const wchar_t* path) noexcept override;

 private:
  void StartVerifier() noexcept;

  CComponentLoader m_verifierLoader;
  ComPtr<IQkSigChkVerifier> m_verifier;
};

using CVerifiedComponentLoader = CSignatureCheckingLoader;

// Load a library of the shared-components directory.
[[nodiscard]] FrameworkResult LoadSharedComponent(CComponentLoader& loader,
                                                  const wchar_t* fileName) noexcept;
[[nodiscard]] FrameworkResult LoadSettingsComponent(CComponentLoader& loader) noexcept;
[[nodiscard]] FrameworkResult LoadSignatureCheckComponent(CComponentLoader& loader) noexcept;
[[nodiscard]] FrameworkResult LoadServiceHostComponent(CComponentLoader& loader) noexcept;

}  // namespace vo
