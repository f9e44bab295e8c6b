#include <fcntl.h>
#include <io.h>

#include <gmock/gmock.h>

#include "platform/common/CrashReport.h"

int wmain(int argumentCount, wchar_t** arguments) {
  // ctest reads our output, and would take a carriage return for part of a test's name.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  vo::standin::ReportCrashes();
  testing::InitGoogleMock(&argumentCount, arguments);
  // An exception that leaves a test, such as that of a wait that found nothing, fails that test
  // with its message; the fixture still ends, prints the library's trace, and the next test runs.
  GTEST_FLAG_SET(catch_exceptions, true);
  return RUN_ALL_TESTS();
}
