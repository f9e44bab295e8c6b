// Nothing is really started: a launch is recorded under "launch" as "program task", and its process
// is an event that stays unset. Waits are recorded under "wait", by their time-out.
//
// Knobs: "qkBase.LaunchedProcessEnds" ends a process at once; "qkBase.SkipWaits" lets every
// time-out pass in no time.

#include "sdk/base/Processes.h"

#include <shellapi.h>

#include <algorithm>
#include <span>

#include "platform/probe/Probe.h"
#include "support/Format.h"
#include "support/Handles.h"
#include "support/Text.h"

namespace qk {

using namespace vo;
using namespace vo::standin;

DWORD QkWait(const HANDLE* handles, uint32_t count, DWORD timeoutMs) noexcept {
  if (probe::Call("qkBase.Wait") != S_OK) return WAIT_FAILED;
  probe::Record("wait", Format(L"{}", timeoutMs));
  return WaitForMultipleObjects(count, handles, FALSE,
                                probe::Knob("qkBase.SkipWaits") ? 0 : timeoutMs);
}

HANDLE QkOpenMutex(const wchar_t* name, DWORD access) noexcept {
  return probe::Call("qkBase.OpenMutex") == S_OK ? OpenMutexW(access, FALSE, name) : nullptr;
}

bool QkFindCommandLineSwitch(const wchar_t* name, bool* found) noexcept {
  if (probe::Call("qkBase.FindCommandLineSwitch") != S_OK) return false;
  int count = 0;
  const UniqueLocal<wchar_t*> words{CommandLineToArgvW(GetCommandLineW(), &count)};
  if (!words) return false;
  const std::span arguments{words.Get() + 1, words.Get() + count};
  *found = std::ranges::any_of(arguments, [&](std::wstring_view argument) {
    return (argument.starts_with(L'/') || argument.starts_with(L'-')) &&
           EqualsNoCase(argument.substr(1), name);
  });
  return true;
}

HANDLE QkLaunchProcess(const wchar_t* program, const wchar_t* task,
                       ILaunchObserver* observer) noexcept {
  observer->OnPreparing(program);
  const HRESULT planted = probe::Call("qkBase.LaunchProcess");
  if (planted != S_OK || !observer->OnLaunching(program)) {
    SetLastError(planted != S_OK ? HRESULT_CODE(planted) : ERROR_CANCELLED);
    return nullptr;
  }
  probe::Record("launch", Format(L"{} {}", program, task));
  observer->OnLaunched(program);
  return CreateEventW(nullptr, TRUE, probe::Knob("qkBase.LaunchedProcessEnds") != 0, nullptr);
}

}  // namespace qk
