/*
 * Measures work with the performance counter and reduces the samples to medians, which a few
 * interrupted samples hardly move. Compare is built on TimeOf, which averages over the runs of one
 * sample, so a job needs at least one run.
 */
#include "bench/Timing.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace vo::bench {
namespace {

Seconds Now() noexcept {
  LARGE_INTEGER ticks{};
  LARGE_INTEGER frequency{};
  QueryPerformanceCounter(&ticks);
  QueryPerformanceFrequency(&frequency);
  return Seconds{static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart)};
}

template <class Value>
Value MiddleOf(std::vector<Value> values) {
  std::ranges::sort(values);
  // An even number of values gives the upper of the middle two, and an empty list throws.
  return values.at(values.size() / 2);
}

}  // namespace

Seconds TimeOf(const Job& job) {
  const Seconds start = Now();
  for (size_t run = 0; run < job.runs; ++run) job.work();
  return (Now() - start) / job.runs;
}

Seconds Median(std::vector<Seconds> times) { return MiddleOf(std::move(times)); }

Comparison Compare(const Job& subject, const Job& reference, size_t samples) {
  std::vector<Seconds> subjectTimes(samples);
  std::vector<Seconds> referenceTimes(samples);
  std::vector<double> ratios(samples);
  for (size_t sample = 0; sample < samples; ++sample) {
    subjectTimes[sample] = TimeOf(subject);
    referenceTimes[sample] = TimeOf(reference);
    // Taken pair by pair, so a slow spell that covers both halves cancels out. The median of these
    // can differ from the ratio of the two median times.
    ratios[sample] = subjectTimes[sample] / referenceTimes[sample];
  }
  return {Median(std::move(subjectTimes)), Median(std::move(referenceTimes)),
          MiddleOf(std::move(ratios))};
}

}  // namespace vo::bench
