#include "runtime/channels/ProductUi.h"

#include <algorithm>

#include "runtime/channels/Channel.h"
#include "runtime/user/Session.h"
#include "sdk/base/Processes.h"
#include "support/DataCollections.h"

namespace vo {
namespace {

struct LaunchTarget {
  const wchar_t* program;
  const wchar_t* task;
};

constexpr LaunchTarget kReadyLaunch{L"{B1000078-7F3C-4E21-9B6D-000000000078}",
                                    L"{B1000025-7F3C-4E21-9B6D-000000000025}"};
constexpr LaunchTarget kConnectLaunch{L"{B1000047-7F3C-4E21-9B6D-000000000047}",
                                      L"{B1000072-7F3C-4E21-9B6D-000000000072}"};

constexpr DWORD kMutexWaitMs = 100;
constexpr DWORD kReadyWaitMs = 10'000;

struct Patience {
  uint32_t lookups;
  DWORD intervalMs;
};

constexpr Patience kLongWait{.lookups = 60, .intervalMs = 5000};
constexpr Patience kShortWait{.lookups = 45, .intervalMs = 1000};

struct LaunchOptions {
  bool allowed = true;
  Patience patience = kLongWait;
};

struct RequestAlias {
  GUID given;
  GUID sent;
  GUID target;
};

constexpr RequestAlias kRequestAliases[] = {
    {MakeId(0xB1000037), MakeId(0xB1000021), MakeId(0xB1000037)},
    {MakeId(0xB1000021), MakeId(0xB1000021), MakeId(0xB1000037)},
    {MakeId(0xB1000083), MakeId(0xB1000083), MakeId(0xB1000008)},
};

class CUIStubLauncher final : public qk::CProcessLauncher {
 public:
  HRESULT Start(const LaunchTarget& target) noexcept {
    RETURN_LAST_ERROR_IF(!Launch(target.program, target.task));
    return S_OK;
  }

 private:
  void OnPreparing(const wchar_t* program) noexcept override {
    TraceInfo(L"Preparing {}", program);
  }
  bool OnLaunching(const wchar_t* program) noexcept override {
    TraceInfo(L"Launching {}", program);
    return true;
  }
  void OnLaunched(const wchar_t* program) noexcept override { TraceInfo(L"Launched {}", program); }
};

LaunchOptions ReadLaunchOptions(IQkDataCollection2* request) noexcept {
  bool installing = false;
  if (!qk::CCommandLine::FindSwitch(L"install", installing)) {
    TraceError(L"The command line cannot be parsed");
  }
  LaunchOptions options;
  uint32_t mode = 0;
  if (request) {
    request->GetBool(kUiIndexLaunch, &options.allowed);
    request->GetDword(kUiIndexLaunch, &mode);
  }
  if (installing || mode == kUiLaunchWaitBriefly) options.patience = kShortWait;
  return options;
}

// The mutex is only a signal, so it is given back as soon as a wait has taken it. A wait also takes
// a mutex whose holder has died.
bool ReleaseIfTaken(const qk::CMutex& mutex, DWORD waitResult) noexcept {
  const bool taken = waitResult == WAIT_OBJECT_0 || waitResult == WAIT_ABANDONED_0;
  if (taken) mutex.Unlock();
  return taken;
}

HRESULT WaitUntilReady(uint32_t session) {
  const qk::CMutex ready{Format(L"{}{}", kProductUiReadyMutexPrefix, session).c_str(),
                         SYNCHRONIZE | MUTEX_MODIFY_STATE};
  if (!ready.Handle()) {
    TraceInfo(L"No user interface has created the ready mutex");
    return S_OK;
  }
  if (ReleaseIfTaken(ready, qk::CWaiter::Wait(ready.Handle(), kMutexWaitMs))) return S_OK;

  CUIStubLauncher launcher;
  RETURN_IF_FAILED(launcher.Start(kReadyLaunch));
  // The mutex comes first: a process may well end just as the user interface is ready.
  const DWORD result =
      qk::CWaiter::WaitMultiple({ready.Handle(), launcher.ProcessHandle()}, kReadyWaitMs);
  if (result == WAIT_TIMEOUT || ReleaseIfTaken(ready, result)) return S_OK;
  TraceWarning(L"The launched process ended before the user interface was ready");
  return S_FALSE;
}

HRESULT LookUp(IQkPipeClient& client, const std::wstring& name,
               ComPtr<IQkRemoteObject>& remote) noexcept {
  const HRESULT result = client.FindRemoteObject(name.c_str(), remote.Put());
  if (result == kChannelNotFound || (SUCCEEDED(result) && !remote)) {
    TraceInfo(L"{} does not exist yet", name);
    return kChannelNotFound;
  }
  RETURN_IF_FAILED(result);
  return S_OK;
}

// Only S_OK comes with an object.
HRESULT Connect(IQkPipeClient& client, uint32_t session, const LaunchOptions& options,
                ComPtr<IQkRemoteObject>& remote) {
  const std::wstring name = Format(L"{}{}", kProductUiObjectPrefix, session);
  HRESULT result = LookUp(client, name, remote);
  uint32_t lookups = 1;
  if (FAILED(result) && options.allowed) {
    CUIStubLauncher launcher;
    RETURN_IF_FAILED(launcher.Start(kConnectLaunch));
    for (; FAILED(result) && lookups < options.patience.lookups; ++lookups) {
      if (qk::CWaiter::Wait(launcher.ProcessHandle(), options.patience.intervalMs) !=
          WAIT_TIMEOUT) {
        TraceWarning(L"The launched process ended before {} appeared", name);
        return S_FALSE;
      }
      result = LookUp(client, name, remote);
    }
  }
  if (FAILED(result)) TraceError(L"{} was not found in {} tries", name, lookups);
  return result;
}

bool AddressRequest(GUID& requestId, IQkDataCollection2& request) noexcept {
  const auto* alias = std::ranges::find(kRequestAliases, requestId, &RequestAlias::given);
  if (alias == std::end(kRequestAliases)) return request.SetGuid(kUiIndexRequest, requestId);
  requestId = alias->sent;
  return request.SetGuid(kUiIndexRequest, requestId) &&
         request.SetGuid(kUiIndexTarget, alias->target);
}

HRESULT Deliver(IQkRemoteObject& remote, GUID& requestId,
                ComPtr<IQkDataCollection2> request) noexcept {
  if (!request) request = qk::CreateDataCollection();
  RETURN_HR_IF(E_OUTOFMEMORY, !request || !AddressRequest(requestId, *request));

  ComPtr<IOrvBase> object;
  const HRESULT called =
      TRACE_IF_FAILED(remote.CallObject(IID_IProductUiObject, request.Get(), object.Put()));
  const HRESULT completed = TRACE_IF_FAILED(remote.Complete());
  // Completed either way, but a request that never arrived is no success.
  return FAILED(called) ? called : completed;
}

}  // namespace

bool AllowProductUIForeground() noexcept {
  HWND window = FindWindowExW(HWND_MESSAGE, nullptr, kProductUiWindowClass, nullptr);
  if (!window) {
    TraceWarning(L"The product's user interface has no window");
    return false;
  }
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (AllowSetForegroundWindow(process)) return true;
  TRACE_IF_FAILED(LastErrorAsHResult());
  return false;
}

HRESULT SendProductUIRequest(GUID& requestId, IQkDataCollection2* request) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    AllowProductUIForeground();
    const LaunchOptions options = ReadLaunchOptions(request);
    const uint32_t session = GetCurrentSessionId();
    if (const HRESULT ready = WaitUntilReady(session); ready != S_OK) return ready;

    ComPtr<IQkPipeClient> client;
    RETURN_HR_IF(E_FAIL, FAILED(CreateIpcObject(client)) || !client);
    ComPtr<IQkRemoteObject> remote;
    if (const HRESULT found = Connect(*client, session, options, remote); found != S_OK) {
      return found;
    }
    return Deliver(*remote, requestId, request);
  });
}

}  // namespace vo
