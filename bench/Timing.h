#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace vo::bench {

using Seconds = std::chrono::duration<double>;
using Work = std::function<void()>;

// A piece of work, and how many runs of it make one sample: enough to dwarf the clock's grain, and
// few enough that most samples are not interrupted.
struct Job {
  Work work;
  size_t runs = 1;
};

struct Comparison {
  Seconds subject;
  Seconds reference;
  // The median of the ratios of neighbouring samples.
  double ratio;
};

// All times are those of one run.
[[nodiscard]] Seconds TimeOf(const Job& job);
[[nodiscard]] Seconds Median(std::vector<Seconds> times);

// The two take turns, so that a busy machine disturbs both alike.
[[nodiscard]] Comparison Compare(const Job& subject, const Job& reference, size_t samples);

}  // namespace vo::bench
