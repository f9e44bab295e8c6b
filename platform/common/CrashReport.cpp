#include "platform/common/CrashReport.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>

namespace vo::standin {
namespace {

constexpr UINT kCrashExitCode = 3;

// False past the end of the stack, where an address lies in no module.
bool PrintFrame(const void* address) {
  HMODULE module = nullptr;
  char path[MAX_PATH];
  if (!address ||
      !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<const char*>(address),
                          &module) ||
      !GetModuleFileNameA(module, path, sizeof(path))) {
    return false;
  }
  // One back, to name the call rather than the line after it.
  const auto offset = static_cast<const char*>(address) - reinterpret_cast<const char*>(module) - 1;
  fprintf(stderr, "  at %s+0x%tx\n", strrchr(path, '\\') + 1, offset);
  return true;
}

void PrintStackAndEnd() {
  void* frames[48];
  const WORD count = RtlCaptureStackBackTrace(1, ARRAYSIZE(frames), frames, nullptr);
  for (const void* frame : std::span{frames, count}) {
    if (!PrintFrame(frame)) break;
  }
  fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), kCrashExitCode);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
  fprintf(stderr, "Crashed with exception 0x%08lX (scripts/symbolize gives the lines)\n",
          exception->ExceptionRecord->ExceptionCode);
  PrintStackAndEnd();
  return EXCEPTION_EXECUTE_HANDLER;
}

void OnAbort(int) {
  fputs("Aborted (scripts/symbolize gives the lines)\n", stderr);
  PrintStackAndEnd();
}

}  // namespace

void ReportCrashes() noexcept {
  SetUnhandledExceptionFilter(OnUnhandledException);
  signal(SIGABRT, OnAbort);
}

}  // namespace vo::standin
