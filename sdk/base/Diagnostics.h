// The base library's records of what went wrong.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qk {

enum class CatchCode : uint32_t {
  kUnknown = 0,
  kStandard = 15,
  kBadException = 16,
  kOutOfMemory = 19,
  kAtl = 21,
};

struct CExceptionInfo {
  CatchCode code;
  const char* typeName;
  const char* message;
  const char* file;
  uint32_t line;
};

extern "C" void QkRecordException(const CExceptionInfo* info) noexcept;

struct CErrorReport;
extern "C" void QkReportError(const CErrorReport* report) noexcept;

// A set-up failure that the product shows to the user.
struct CErrorReport {
  const GUID* moduleId = nullptr;
  const wchar_t* moduleNumber = nullptr;  // For a module that is known by number instead.
  const wchar_t* errorId = nullptr;
  uint32_t kind = 0;
  bool requestedByUser = false;
  HRESULT result = S_OK;
  const wchar_t* detailName = nullptr;
  const wchar_t* detail = nullptr;
  const void* codeLocation = nullptr;

  void Report() const noexcept { QkReportError(this); }
};

}  // namespace qk
