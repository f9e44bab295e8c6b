#pragma once

namespace vo::standin {

// Makes a crash or an abort print its call stack as module and offset, and end the program with 3.
void ReportCrashes() noexcept;

}  // namespace vo::standin
