/*
 * Formats the benchmark's figures as aligned lines on the standard output and keeps count of the
 * missed limits. Figures with a limit go through Figure, the one place that raises the count, and
 * Finish turns the count into the exit code. Finish therefore has to be called last.
 */
#include "bench/Report.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace vo::bench {
namespace {

void Print(const std::string& line) { puts(line.c_str()); }

std::string Kilobytes(int64_t bytes) {
  return fmt::format("{:.1f} KB", static_cast<double>(bytes) / 1024);
}

}  // namespace

void CReport::Heading(std::string_view text) { Print(fmt::format("\n{}", text)); }

void CReport::Time(std::string_view what, Seconds time) {
  const std::chrono::duration<double, std::milli> milliseconds = time;
  Print(fmt::format("    {:<56}{:>9.4f} ms", what, milliseconds.count()));
}

void CReport::Ratio(std::string_view what, double ratio) {
  Print(fmt::format("    {:<56}{:>9.2f} x", what, ratio));
}

// A figure equal to its limit holds, and one that is not a number counts as missed. The space
// after the x makes the unit as wide as KB, so that the numbers line up.
void CReport::Ratio(std::string_view what, double ratio, double limit) {
  Figure(what, fmt::format("{:.2f} x ", ratio), fmt::format("{:.2f} x ", limit), ratio <= limit);
}

// Growth may be negative when memory was freed, and then holds.
void CReport::Memory(std::string_view what, int64_t bytes, int64_t limit) {
  Figure(what, Kilobytes(bytes), Kilobytes(limit), bytes <= limit);
}

int CReport::Finish() const {
  Heading(m_missed == 0 ? "All limits hold." : fmt::format("Limits missed: {}.", m_missed));
  return m_missed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void CReport::Figure(std::string_view what, const std::string& figure, const std::string& limit,
                     bool holds) {
  if (!holds) ++m_missed;
  Print(fmt::format("  {:<58}{:>12}   limit {:>7}   {}", what, figure, limit,
                    holds ? "ok" : "MISSED"));
}

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error{complaint};
}

}  // namespace vo::bench
