#include "runtime/loading/ObjectCreation.h"

#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"
#include "sdk/base/ObjectCreation.h"

namespace vo {

HRESULT CreateObjectByClsid(const GUID& classId, const GUID& iid, void** out) noexcept {
  ComPtr<IQkObjectCreationService> service;
  RETURN_HR_IF(E_OUTOFMEMORY, FAILED(qk::GetObjectCreationService(service.Put())) || !service);
  const FrameworkResult result = service->CreateObject(classId, iid, out);
  if (SUCCEEDED(result)) return S_OK;
  TraceError(L"Cannot create an object of class {:08X}", classId.Data1);
  return FrameworkResultToHResult(result);
}

}  // namespace vo
