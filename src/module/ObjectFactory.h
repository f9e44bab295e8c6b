#pragma once

#include "runtime/Failure.h"
#include "runtime/Object.h"

namespace vo {

// The class factory of `Class`. It keeps no state.
template <class Class>
class CObjectFactory final : public CObject<IOrvFactory> {
 public:
  FrameworkResult CreateInstance(const GUID& iid, void** out) noexcept override {
    return CreateInstanceWithLock(iid, out, nullptr);
  }

  FrameworkResult CreateInstanceWithLock(const GUID& iid, void** out,
                                         IModuleLock* lock) noexcept override {
    RETURN_HR_IF(kFrameworkBadPointer, !out);
    *out = nullptr;
    return Guarded(kFrameworkOutOfMemory, [&]() -> FrameworkResult {
      const ComPtr<Class> object = MakeObject<Class>();
      ComPtr<IOrvBase> asked;
      RETURN_IF_FAILED(object->QueryInterface(iid, asked.PutVoid()));
      const FrameworkResult result = object->FinalConstruct();
      RETURN_IF_FAILED(result);
      if (lock) object->SetModuleLock(lock);
      *out = asked.Detach();
      return result;
    });
  }

 private:
  void* FindInterface(const GUID& iid) noexcept override {
    return CExtendedObject::FindInterface(iid == IID_IOrvFactory2 ? IID_IOrvFactory : iid);
  }
};

}  // namespace vo
