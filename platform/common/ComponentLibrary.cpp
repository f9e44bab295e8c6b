#include "platform/common/ComponentLibrary.h"

namespace vo::standin {

FrameworkResult CreateFromModule(HMODULE module, const GUID& classId, const GUID& iid,
                                 void** out) noexcept {
  *out = nullptr;
  if (!module) return kFrameworkLoadFailed;
  auto* getFactory = FindExport<GetFactoryFunction>(module, kGetFactoryExport);
  if (!getFactory || !GetProcAddress(module, kGetObjectCountExport))
    return kFrameworkExportsMissing;
  ComPtr<IOrvFactory> factory;
  const FrameworkResult result = getFactory(classId, factory.Put());
  return FAILED(result) ? result : factory->CreateInstance(iid, out);
}

}  // namespace vo::standin
