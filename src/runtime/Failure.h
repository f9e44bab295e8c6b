// The one vocabulary for failure. A failed step is one line, and traces its file, line and code.
#pragma once

#include <windows.h>

#include <source_location>
#include <type_traits>

#include "runtime/Trace.h"
#include "sdk/base/Diagnostics.h"
#include "support/HResult.h"

namespace vo {

// Traces the result when it is a failure, and answers it.
HRESULT TraceIfFailed(HRESULT result,
                      std::source_location where = std::source_location::current()) noexcept;

// Traces a set-up failure, has the base library show it to the user, and answers it. Few callers
// have details to give: ReportFailure(result, {.kind = 1}).
HRESULT ReportFailure(HRESULT result, qk::CErrorReport details = {},
                      std::source_location where = std::source_location::current()) noexcept;

// To be called from a catch clause.
void RecordCaughtException(const std::source_location& where) noexcept;

// The barrier that no exception passes: it is recorded, and the answer is `onException`.
template <class Body>
std::invoke_result_t<Body> Guarded(
    std::invoke_result_t<Body> onException, Body&& body,
    std::source_location where = std::source_location::current()) noexcept {
  try {
    return body();
  } catch (...) {
    RecordCaughtException(where);
    return onException;
  }
}

// The same, for a body that answers nothing.
template <class Body>
  requires std::is_void_v<std::invoke_result_t<Body>>
void Guarded(Body&& body, std::source_location where = std::source_location::current()) noexcept {
  try {
    body();
  } catch (...) {
    RecordCaughtException(where);
  }
}

}  // namespace vo

#define TRACE_IF_FAILED(expression) ::vo::TraceIfFailed(expression)

#define RETURN_HR(expression) return ::vo::TraceIfFailed(expression)

#define RETURN_HR_IF(result, condition) \
  do {                                  \
    if (condition) RETURN_HR(result);   \
  } while (false)

#define RETURN_LAST_ERROR_IF(condition) RETURN_HR_IF(::vo::LastErrorAsHResult(), condition)

#define RETURN_IF_FAILED(expression)              \
  do {                                            \
    const HRESULT stepResult = (expression);      \
    RETURN_HR_IF(stepResult, FAILED(stepResult)); \
  } while (false)

#define RETURN_IF_WIN32_ERROR(expression)                        \
  do {                                                           \
    const auto stepError = static_cast<DWORD>(expression);       \
    RETURN_HR_IF(HRESULT_FROM_WIN32(stepError), stepError != 0); \
  } while (false)

// For a set-up step, whose failure the user is also told of.
#define REPORT_AND_RETURN_IF_FAILED(expression)                     \
  do {                                                              \
    const HRESULT stepResult = (expression);                        \
    if (FAILED(stepResult)) return ::vo::ReportFailure(stepResult); \
  } while (false)
