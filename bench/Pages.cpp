#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/BareSubscriber.h"
#include "bench/Heap.h"
#include "bench/Measurements.h"
#include "bench/SafePages.h"

namespace vo::bench {
namespace {

using namespace standin;

constexpr double kFloorLimit = 3;
// What a page must ask of the host, so what its floor does. It is rated three times: before it
// navigates, when the navigation completes and when its document is complete, each time on a
// posted request and with the verdict and both switches read afresh. The toolbar is written twice,
// each time after a state posted to its state manager and followed by one that closes the status
// pane, which the completed navigation also closes. Counted from the library, a floor would grow
// with calls of its own and hide them.
constexpr uint32_t kRatingsAPage = 3;
constexpr uint32_t kToolbarWritesAPage = 2;
constexpr BareWork kWorkOfAPage{.posts = kRatingsAPage + 1 + 2 * kToolbarWritesAPage,
                                .readings = kRatingsAPage,
                                .writes = kToolbarWritesAPage};
constexpr double kSlowdownLimit = 1.2;

constexpr size_t kPagesPerSample = 10;
constexpr size_t kSamples = 1001;
constexpr size_t kTimedPages = kSamples * kPagesPerSample;
constexpr size_t kCrowd = 500;
constexpr size_t kLongRun = 100'000;
constexpr size_t kEndOfLongRun = 1000;
constexpr size_t kBlocks = 101;

// How often the work calls an operation of the stand-ins.
uint32_t CountCalls(std::string_view operation, const Work& work) {
  const uint32_t before = probe::CallCount(operation);
  probe::SetRecording(true);
  work();
  probe::SetRecording(false);
  return probe::CallCount(operation) - before;
}

// How often the work does what a floor repeats.
BareWork CountWork(const Work& work) {
  const auto counts = [] {
    return BareWork{.posts = probe::CallCount("host.PostState"),
                    .readings = probe::CallCount("host.GetSiteRating"),
                    .writes = probe::CallCount("host.RefreshToolbarElement")};
  };
  const BareWork before = counts();
  probe::SetRecording(true);
  work();
  probe::SetRecording(false);
  const BareWork after = counts();
  return {.posts = after.posts - before.posts,
          .readings = after.readings - before.readings,
          .writes = after.writes - before.writes};
}

void RequireToolbarWrite(CSafePages& pages) {
  Require(CountCalls("host.SetToolbarAttribute", [&] { pages.Rate(); }) != 0,
          "a page leaves the toolbar unwritten");
}

// A bare subscriber's window. It has a host to itself, and so costs the same whatever happens to
// the library's.
class CFloor {
 public:
  CFloor(BrowserType browser, BareWork work) : m_host{browser} {
    AttachBareSubscriber(m_host, m_window, work);
    RequireToolbarWrite(m_pages);
  }

  // Times that many pages of the library's, turn by turn with as many of its own.
  [[nodiscard]] Comparison Against(const Work& page, size_t pages) {
    return Compare({page, kPagesPerSample}, {[&] { m_pages.Rate(); }, kPagesPerSample},
                   pages / kPagesPerSample);
  }

 private:
  CHost m_host;
  CHostWindow& m_window = m_host.AddWindow();
  CSafePages m_pages{m_host, m_window};
};

// One window of the library's. Two of its times that cannot take turns are each taken over the
// floor and compared by that, since the floor tells how fast the machine was at the moment.
class CPageBench {
 public:
  explicit CPageBench(CHost& host) : m_host{host} { RequireTheWorkOfAPage(); }
  ~CPageBench() { m_host.CloseWindow(m_window.Id()); }
  CPageBench(const CPageBench&) = delete;
  CPageBench& operator=(const CPageBench&) = delete;

  void MeasureLongRun(CReport& report) {
    const int64_t heapBefore = HeapInUse();
    const Comparison first = m_floor.Against(m_load, kEndOfLongRun);
    for (size_t page = 2 * kEndOfLongRun; page < kLongRun; ++page) m_pages.Load();
    const Comparison last = m_floor.Against(m_load, kEndOfLongRun);
    const int64_t growth = HeapInUse() - heapBefore;
    RequireToolbarWrite(m_pages);

    report.Ratio("the last 1,000 of 100,000 pages, over the first 1,000", last.ratio / first.ratio,
                 kSlowdownLimit);
    CReport::Time("one of the first, with its loaded event", first.subject);
    CReport::Time("one of the last", last.subject);
    report.Memory("heap growth over those pages", growth, kHeapLimit);
  }

  // A page is rated at several stages, each time from what the host says at that moment, so the
  // floor that it is held to asks the host as often. The bare floor, which asks once, is told for
  // what it is worth.
  void MeasureSafePage(CReport& report) {
    CFloor repeating{m_host.Profile().type, kWorkOfAPage};
    const Comparison page = repeating.Against(m_rate, kTimedPages);
    report.Ratio(fmt::format("a safe page, over a floor of {} posts, {} readings and {} writes",
                             kWorkOfAPage.posts, kWorkOfAPage.readings, kWorkOfAPage.writes),
                 page.ratio, kFloorLimit);
    CReport::Time("one page, from new navigation to toolbar written", page.subject);
    CReport::Time("that floor", page.reference);

    const Comparison bare = m_floor.Against(m_rate, kTimedPages);
    CReport::Ratio("the same page over a bare floor (1 reading, 1 write)", bare.ratio);
    CReport::Time("the bare floor", bare.reference);
  }

  void MeasureCrowd(CReport& report) {
    const Comparison alone = m_floor.Against(m_rate, kTimedPages);
    std::vector<WindowId> others(kCrowd - 1);
    for (WindowId& id : others) {
      CHostWindow& window = m_host.OpenWindow();
      CSafePages{m_host, window}.Load();
      id = window.Id();
    }
    const Comparison crowded = m_floor.Against(m_rate, kTimedPages);
    for (const WindowId id : others) m_host.CloseWindow(id);
    report.Ratio("the same page with 500 windows open, over 1 window", crowded.ratio / alone.ratio,
                 kSlowdownLimit);
    CReport::Time("one page among 500 windows", crowded.subject);
  }

  // The handler of the navigation's start, which routes the address and posts a request.
  void MeasureHandler() {
    const Work raise = [&] { m_window.Tab().Raise<IBeforeNavigateEvent>({.url = kSafeUrl}); };
    std::vector<Seconds> times(kSamples);
    for (Seconds& time : times) {
      time = TimeOf({raise, kPagesPerSample});
      m_host.States().RunPending();
    }
    CReport::Time("one handler (before navigate)", Median(std::move(times)));
  }

  void MeasureBlock() {
    m_host.Web().SetVerdict(HostOf(kBadUrl), VerdictNamed("known-bad"));
    std::vector<Seconds> times(kBlocks);
    for (Seconds& time : times) {
      time = TimeOf({[&] { m_window.Visit(kBadUrl); }});
      Require(m_window.Page().FindById(L"ViewAnyway") != nullptr, "a bad page is not blocked");
      m_window.Visit(kSafeUrl);
    }
    CReport::Time("one block, until its page is filled and counted", Median(std::move(times)));
  }

 private:
  static constexpr const wchar_t* kSafeUrl = L"https://news.example/world/";
  static constexpr const wchar_t* kBadUrl = L"https://bank-login.example/account";

  // Takes the window past its first pages, which set its timers, and fails unless each of the
  // next two, a shop and a plain safe page, asks of the host what its floor does.
  void RequireTheWorkOfAPage() {
    for (int page = 0; page < 3; ++page) m_load();
    m_host.States().AdvanceTime(kSettlingTime);
    RequireToolbarWrite(m_pages);
    for (int page = 0; page < 2; ++page) {
      const BareWork work = CountWork(m_rate);
      const std::string complaint = fmt::format(
          "a page posts {} states, reads the verdict {} times and writes the toolbar {} times, "
          "where it needs {}, {} and {}",
          work.posts, work.readings, work.writes, kWorkOfAPage.posts, kWorkOfAPage.readings,
          kWorkOfAPage.writes);
      Require(work.posts == kWorkOfAPage.posts && work.readings == kWorkOfAPage.readings &&
                  work.writes == kWorkOfAPage.writes,
              complaint.c_str());
    }
  }

  CHost& m_host;
  CHostWindow& m_window = m_host.OpenWindow();
  CSafePages m_pages{m_host, m_window};
  const Work m_rate = [this] { m_pages.Rate(); };
  const Work m_load = [this] { m_pages.Load(); };
  CFloor m_floor{m_host.Profile().type, {.posts = kWorkOfAPage.posts}};
};

}  // namespace

void MeasurePages(CHost& host, CReport& report) {
  CPageBench bench{host};
  bench.MeasureLongRun(report);
  bench.MeasureSafePage(report);
  bench.MeasureCrowd(report);
  bench.MeasureHandler();
  bench.MeasureBlock();
}

}  // namespace vo::bench
