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
  GTEST_FLAG_SET(catch_exceptions, false);
  return RUN_ALL_TESTS();
}
