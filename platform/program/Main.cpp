// voHost.exe: a stand-in browser with the library in it.

#include <cstdio>
#include <exception>

#include "platform/common/CrashReport.h"
#include "platform/program/Browse.h"
#include "platform/program/CommandLine.h"
#include "platform/program/tour/Itinerary.h"

// A tour folder decides between the tour and plain browsing. The function try block also covers
// parsing, so a refused argument ends as a message and a failing exit code.
int wmain(int count, wchar_t** arguments) try {
  using namespace vo::standin;
  ReportCrashes();
  // Unbuffered, so that lines keep their order with those of the tour's child processes, which
  // write to the same handle.
  setvbuf(stdout, nullptr, _IONBF, 0);

  const CommandLine command = ParseCommandLine({arguments + 1, arguments + count});
  if (command.tourFolder.empty()) return Browse(command.browser.value_or(kBrowserTypeIE));
  return TakeTour(command);
} catch (const std::exception& error) {
  fprintf(stderr, "error: %s\n", error.what());
  return EXIT_FAILURE;
}
