// The base library's worker thread.
#pragma once

#include <utility>

namespace qk {

class CWorkItem {
 public:
  virtual ~CWorkItem() = default;
  virtual void Run() noexcept = 0;
};

struct WorkerState;

extern "C" WorkerState* QkStartWorker() noexcept;
extern "C" bool QkPostWorkItem(WorkerState* worker, CWorkItem* item) noexcept;
extern "C" void QkStopWorker(WorkerState* worker) noexcept;

// Runs items one after the other. It has no thread until it is started.
class CWorkerThread {
 public:
  constexpr CWorkerThread() noexcept = default;
  ~CWorkerThread() { Stop(); }
  CWorkerThread(const CWorkerThread&) = delete;
  CWorkerThread& operator=(const CWorkerThread&) = delete;

  [[nodiscard]] bool IsRunning() const noexcept { return m_state != nullptr; }

  [[nodiscard]] bool Start() noexcept {
    if (!IsRunning()) m_state = QkStartWorker();
    return IsRunning();
  }

  // The worker deletes the item: when it has run, or at once when it is refused.
  [[nodiscard]] bool Post(CWorkItem* item) noexcept { return QkPostWorkItem(m_state, item); }

  // Waits, without limit, until every item has run and the thread has ended.
  void Stop() noexcept {
    if (IsRunning()) QkStopWorker(std::exchange(m_state, nullptr));
  }

 private:
  WorkerState* m_state = nullptr;
};

}  // namespace qk
