#pragma once

#include "platform/program/CommandLine.h"

namespace vo::standin {

// Takes every chapter in each of its browsers, or those that the command line picks, and answers
// the exit code. It stops at the first that fails.
[[nodiscard]] int TakeTour(const CommandLine& command);

}  // namespace vo::standin
