#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bench/Timing.h"

namespace vo::bench {

// Prints each figure as it comes, and remembers whether one was over its limit.
class CReport {
 public:
  static void Heading(std::string_view text);
  static void Time(std::string_view what, Seconds time);
  // A figure that has no limit.
  static void Ratio(std::string_view what, double ratio);

  void Ratio(std::string_view what, double ratio, double limit);
  void Memory(std::string_view what, int64_t bytes, int64_t limit);

  // Prints the outcome, and answers the program's exit code.
  [[nodiscard]] int Finish() const;

 private:
  void Figure(std::string_view what, const std::string& figure, const std::string& limit,
              bool holds);

  int m_missed = 0;
};

// Throws when what was timed did not do its work: such a figure would mean nothing.
void Require(bool condition, const char* complaint);

}  // namespace vo::bench
