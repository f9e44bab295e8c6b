#include "sdk/base/WorkerThread.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "platform/probe/Probe.h"

namespace qk {

namespace probe = vo::standin::probe;

struct WorkerState {
 public:
  ~WorkerState() {
    Post(nullptr);
    m_thread.join();
  }

  // A null item ends the thread, after those before it.
  void Post(std::unique_ptr<CWorkItem> item) {
    const std::scoped_lock lock{m_mutex};
    m_items.push_back(std::move(item));
    m_posted.notify_one();
  }

 private:
  std::unique_ptr<CWorkItem> Take() {
    std::unique_lock lock{m_mutex};
    m_posted.wait(lock, [this] { return !m_items.empty(); });
    std::unique_ptr<CWorkItem> item = std::move(m_items.front());
    m_items.pop_front();
    return item;
  }

  std::mutex m_mutex;
  std::condition_variable m_posted;
  std::deque<std::unique_ptr<CWorkItem>> m_items;
  std::thread m_thread{[this] {
    while (const std::unique_ptr<CWorkItem> item = Take()) item->Run();
  }};
};

WorkerState* QkStartWorker() noexcept {
  return probe::Call("qkBase.StartWorker") == S_OK ? new (std::nothrow) WorkerState : nullptr;
}

bool QkPostWorkItem(WorkerState* worker, CWorkItem* item) noexcept {
  std::unique_ptr<CWorkItem> owned{item};
  if (probe::Call("qkBase.PostWorkItem") != S_OK || !worker || !item) return false;
  worker->Post(std::move(owned));
  return true;
}

void QkStopWorker(WorkerState* worker) noexcept { delete worker; }

}  // namespace qk
