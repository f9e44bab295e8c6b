#include "runtime/channels/ProtectionForceLoad.h"

#include <atomic>
#include <memory>

#include "runtime/Failure.h"
#include "runtime/product/ProductSilo.h"
#include "sdk/base/ObjectCreation.h"
#include "sdk/channels/ServiceHost.h"
#include "support/Clock.h"
#include "support/ComPtr.h"
#include "support/Files.h"

namespace vo {
namespace {

constexpr uint64_t kStartUpPeriodMs = 150'000;

constinit std::atomic<bool> g_forceLoadHasRun = false;

class CProtectionForceLoadTask final : public qk::CWorkItem {
 public:
  void Run() noexcept override {
    g_forceLoadHasRun = true;
    if (HasMachineJustStarted()) {
      TRACE_IF_FAILED(QUIL::KLT::ForceLoad());
    } else {
      TraceInfo(L"No force-load after {} ms of uptime", UptimeMilliseconds());
    }
  }
};

HRESULT CreateProtectionLoader(ComPtr<IProtectionLoader>& loader) noexcept {
  ComPtr<IQkObjectCreationService> service;
  RETURN_HR_IF(E_UNEXPECTED, FAILED(qk::GetObjectCreationService(service.Put())) || !service);
  const FrameworkResult created =
      service->CreateObject(CLSID_ProtectionLoader, IID_IProtectionLoader, loader.PutVoid());
  RETURN_HR_IF(CO_E_CLASS_CREATE_FAILED, FAILED(created) || !loader);
  return S_OK;
}

}  // namespace

// Counted in 64 bits: the 32-bit tick count wraps after 49.7 days, and a machine that had been up
// that long would then look just started.
bool HasMachineJustStarted() noexcept { return UptimeMilliseconds() < kStartUpPeriodMs; }

HRESULT StartForceLoadOnce(qk::CWorkerThread& worker) noexcept {
  if (g_forceLoadHasRun) return S_OK;
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    auto task = std::make_unique<CProtectionForceLoadTask>();
    RETURN_HR_IF(E_FAIL, !worker.Start() || !worker.Post(task.release()));
    return S_OK;
  });
}

bool IsForceLoadNeeded() noexcept {
  if (IsProductSiloSet()) {
    TraceInfo(L"No force-load in a silo");
    return false;
  }
  ComPtr<IProtectionLoader> loader;
  bool needed = true;
  return FAILED(CreateProtectionLoader(loader)) ||
         FAILED(TRACE_IF_FAILED(loader->NeedsForceLoad(&needed))) || needed;
}

HRESULT QUIL::KLT::ForceLoad() noexcept {
  RETURN_HR_IF(HRESULT_FROM_WIN32(ERROR_INVALID_STATE), IsProductSiloSet());
  ComPtr<IProtectionLoader> loader;
  RETURN_IF_FAILED(CreateProtectionLoader(loader));
  const ComPtr<IProtectionLoader2> loader2 = Query<IProtectionLoader2>(loader);
  RETURN_HR_IF(CO_E_CLASS_CREATE_FAILED, !loader2);

  std::wstring name;
  const bool hasName = Guarded(false, [&] { return GetProcessFileName(name); });
  RETURN_HR(loader2->ForceLoad(hasName ? name.c_str() : nullptr));
}

bool GetProcessFileName(std::wstring& name) {
  const std::wstring path = ModulePath(nullptr);
  if (path.empty()) {
    TRACE_IF_FAILED(LastErrorAsHResult());
    return false;
  }
  name = FileNameOf(path);
  return true;
}

}  // namespace vo
