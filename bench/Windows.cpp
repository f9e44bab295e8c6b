#include <vector>

#include "bench/Heap.h"
#include "bench/Measurements.h"
#include "bench/SafePages.h"

namespace vo::bench {
namespace {

using namespace standin;

constexpr size_t kStarts = 1000;
constexpr int64_t kIdleWindows = 50;

struct Started {
  WindowId id;
  Seconds time;
};

// Leaves the window idle: it has shown a page, and its timers have run out. The time is that of the
// start alone, until the host has loaded the toolbar's documents.
Started StartWindow(CHost& host) {
  CHostWindow& window = host.AddWindow();
  const Seconds time = TimeOf({[&] {
    Require(host.Module()->StartInstance(window.Id()) == S_OK, "the library refuses a window");
    host.States().RunPending();
  }});
  CSafePages{host, window}.Load();
  host.States().AdvanceTime(kSettlingTime);
  return {window.Id(), time};
}

void MeasureStarts(CHost& host, CReport& report) {
  std::vector<Seconds> times(kStarts);
  const int64_t before = HeapInUse();
  for (Seconds& time : times) {
    const Started window = StartWindow(host);
    time = window.time;
    host.CloseWindow(window.id);
  }
  report.Memory("heap growth over 1,000 window starts and stops", HeapInUse() - before, kHeapLimit);
  CReport::Time("one window start", Median(std::move(times)));
}

void MeasureIdleWindow(CHost& host, CReport& report) {
  std::vector<WindowId> windows(kIdleWindows);
  const int64_t before = HeapInUse();
  for (WindowId& id : windows) id = StartWindow(host).id;
  report.Memory("heap held by one idle window, the host's share included",
                (HeapInUse() - before) / kIdleWindows, kHeapLimit);
  for (const WindowId id : windows) host.CloseWindow(id);
}

}  // namespace

void MeasureWindows(CHost& host, CReport& report) {
  MeasureStarts(host, report);
  MeasureIdleWindow(host, report);
}

}  // namespace vo::bench
