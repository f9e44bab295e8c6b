// The base library's means to start another process of the product and to wait for it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

namespace qk {

// Answers as WaitForMultipleObjects does when it waits for any one of the handles.
extern "C" DWORD QkWait(const HANDLE* handles, uint32_t count, DWORD timeoutMs) noexcept;

struct CWaiter {
  [[nodiscard]] static DWORD Wait(HANDLE handle, DWORD timeoutMs) noexcept {
    return QkWait(&handle, 1, timeoutMs);
  }

  template <uint32_t count>
  [[nodiscard]] static DWORD WaitMultiple(const HANDLE (&handles)[count],
                                          DWORD timeoutMs) noexcept {
    return QkWait(handles, count, timeoutMs);
  }
};

extern "C" HANDLE QkOpenMutex(const wchar_t* name, DWORD access) noexcept;

// A named mutex that another process has created.
class CMutex {
 public:
  CMutex(const wchar_t* name, DWORD access) noexcept : m_handle{QkOpenMutex(name, access)} {}
  ~CMutex() {
    if (m_handle) CloseHandle(m_handle);
  }
  CMutex(const CMutex&) = delete;
  CMutex& operator=(const CMutex&) = delete;

  // Null when it could not be opened.
  [[nodiscard]] HANDLE Handle() const noexcept { return m_handle; }
  void Unlock() const noexcept { ReleaseMutex(m_handle); }

 private:
  HANDLE m_handle;
};

// Looks for "/name" or "-name", in any case, among the arguments of this process.
extern "C" bool QkFindCommandLineSwitch(const wchar_t* name, bool* found) noexcept;

struct CCommandLine {
  // False when the command line cannot be parsed.
  [[nodiscard]] static bool FindSwitch(const wchar_t* name, bool& found) noexcept {
    return QkFindCommandLineSwitch(name, &found);
  }
};

struct ILaunchObserver {
  virtual void OnPreparing(const wchar_t* program) noexcept = 0;
  // False calls the launch off.
  virtual bool OnLaunching(const wchar_t* program) noexcept = 0;
  virtual void OnLaunched(const wchar_t* program) noexcept = 0;
};

extern "C" HANDLE QkLaunchProcess(const wchar_t* program, const wchar_t* task,
                                  ILaunchObserver* observer) noexcept;

// Starts a program of the product. Programs and their tasks are named by ids in text form.
class CProcessLauncher : public ILaunchObserver {
 public:
  CProcessLauncher(const CProcessLauncher&) = delete;
  CProcessLauncher& operator=(const CProcessLauncher&) = delete;

  // A failure leaves its reason as the last error.
  [[nodiscard]] bool Launch(const wchar_t* program, const wchar_t* task) noexcept {
    Close();
    m_process = QkLaunchProcess(program, task, this);
    return m_process != nullptr;
  }

  [[nodiscard]] HANDLE ProcessHandle() const noexcept { return m_process; }

  // The process runs on.
  void Close() noexcept {
    if (m_process) CloseHandle(std::exchange(m_process, nullptr));
  }

 protected:
  CProcessLauncher() noexcept = default;
  ~CProcessLauncher() { Close(); }

 private:
  HANDLE m_process = nullptr;
};

}  // namespace qk
