#include <fcntl.h>
#include <io.h>

#include <string>

#include <gmock/gmock.h>

#include "platform/common/CrashReport.h"
#include "support/Handles.h"

namespace {

// scripts/wine-on-desktop tells by this file that Wine did start us, so that it starts again only
// a program that never ran, and answers the failure of one that did.
void SayThatWeStarted() {
  const DWORD size = GetEnvironmentVariableW(L"VO_STARTED", nullptr, 0);
  if (size == 0) return;
  std::wstring path(size, L'\0');
  if (GetEnvironmentVariableW(L"VO_STARTED", path.data(), size) + 1 != size) return;
  path.pop_back();
  const vo::UniqueHandle file = vo::AdoptFile(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  DWORD written = 0;
  if (file) WriteFile(file.Get(), "started\n", 8, &written, nullptr);
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
  SayThatWeStarted();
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
