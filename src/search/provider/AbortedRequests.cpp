#include "search/provider/AbortedRequests.h"

#include <vector>

#include "runtime/Failure.h"
#include "sdk/base/Locks.h"
#include "support/Clock.h"

namespace vo {
namespace {

constexpr LONG kReadyStateComplete = 4;
constexpr uint64_t kLongestTransferMs = 120'000;

// Holds a reference that its end does not release: at unload a transfer may still be running, and
// the request's apartment may be gone.
struct AbortedRequest {
  IXMLHTTPRequest* request;
  DWORD thread;
  uint64_t abortedAt;
};

constinit qk::CCriticalSection g_lock;
constinit std::vector<AbortedRequest> g_aborted;

bool ReleaseIfFinished(const AbortedRequest& aborted) noexcept {
  if (aborted.thread != GetCurrentThreadId()) return false;
  if (!IsComplete(*aborted.request) &&
      UptimeMilliseconds() - aborted.abortedAt < kLongestTransferMs) {
    return false;
  }
  aborted.request->Release();
  return true;
}

}  // namespace

bool IsComplete(IXMLHTTPRequest& request) noexcept {
  LONG state = 0;
  return SUCCEEDED(request.get_readyState(&state)) && state == kReadyStateComplete;
}

void RetireRequest(ComPtr<IXMLHTTPRequest> request) noexcept {
  const AbortedRequest aborted{request.Detach(), GetCurrentThreadId(), UptimeMilliseconds()};
  const qk::CScopedLock lock{g_lock};
  std::erase_if(g_aborted, ReleaseIfFinished);
  Guarded([&] { g_aborted.push_back(aborted); });
}

}  // namespace vo
