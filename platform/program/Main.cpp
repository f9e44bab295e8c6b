#include <cstdio>
#include <exception>

#include "platform/common/ComponentLibrary.h"
#include "platform/common/CrashReport.h"
#include "platform/setup/Installer.h"

int wmain() try {
  using namespace vo::standin;
  ReportCrashes();
  const Layout layout = MachineLayout();
  Install(layout);
  const CComponentLibrary library{layout.LibraryPath()};
  if (!library) throw std::runtime_error{"voUICtlr.dll does not load"};
  printf("live objects: %u\n", library.GetObjectCount());
  return 0;
} catch (const std::exception& error) {
  fprintf(stderr, "error: %s\n", error.what());
  return 1;
}
