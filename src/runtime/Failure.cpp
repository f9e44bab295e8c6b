/*
 * Turns failed results and caught exceptions into trace messages, and passes on the more serious
 * ones to the base library. A failed result comes back unchanged, so a caller can trace and return
 * it in one expression. An exception is rethrown and sorted by type, then recorded in the base
 * library before it is traced, so the record is made even while nobody listens to the trace.
 */
#include "runtime/Failure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <new>

namespace vo {
namespace {

using ShortText = std::array<wchar_t, 128>;

// Without allocating: the exception at hand may say that there is no memory.
ShortText Widen(std::string_view text) noexcept {
  // The array starts zeroed and at most 127 of its 128 places are filled, so the text stays
  // terminated even when it is cut.
  ShortText wide{};
  std::ranges::transform(text.substr(0, wide.size() - 1), wide.begin(),
                         [](unsigned char c) { return static_cast<wchar_t>(c); });
  return wide;
}

void TraceCaughtException(const qk::CExceptionInfo& info, const std::source_location& where) {
  if (!IsTraceEnabled(TraceLevel::kError)) return;
  // The widened copies are temporaries that live until the end of this full expression, so the
  // pointers into them hold while WriteTrace runs.
  WriteTrace(TraceLevel::kError, where, L"caught {}: {}",
             fmt::make_wformat_args(Widen(info.typeName).data(), Widen(info.message).data()));
}

}  // namespace

HRESULT TraceIfFailed(HRESULT result, std::source_location where) noexcept {
  if (FAILED(result) && IsTraceEnabled(TraceLevel::kError)) {
    WriteTrace(TraceLevel::kError, where, L"failed with 0x{:08X}",
               fmt::make_wformat_args(static_cast<uint32_t>(result)));
  }
  return result;
}

// Never inlined, for the return address to be that of the step that failed.
[[gnu::noinline]] HRESULT ReportFailure(HRESULT result, qk::CErrorReport details,
                                        std::source_location where) noexcept {
  TraceIfFailed(result, where);
  details.result = result;
  details.codeLocation = __builtin_return_address(0);
  details.Report();
  return result;
}

void RecordCaughtException(const std::source_location& where) noexcept {
  const auto record = [&](qk::CatchCode code, const char* typeName, const char* message) {
    const qk::CExceptionInfo info{code, typeName, message, where.file_name(), where.line()};
    qk::QkRecordException(&info);
    TraceCaughtException(info, where);
  };
  try {
    // Rethrows the exception being handled. With none in flight this would call std::terminate,
    // hence the need for a surrounding catch clause.
    throw;
  } catch (const std::bad_alloc& exception) {
    // The order matters: std::bad_alloc and std::bad_exception both derive from std::exception,
    // whose clause would take them if it stood first.
    record(qk::CatchCode::kOutOfMemory, "std::bad_alloc", exception.what());
  } catch (const CAtlException& exception) {
    // Eleven characters: "0x", eight digits and the terminator. E_FAIL reads "0x80004005".
    char code[sizeof("0x00000000")];
    snprintf(code, sizeof(code), "0x%08X", static_cast<unsigned>(exception.Result()));
    record(qk::CatchCode::kAtl, "CAtlException", code);
  } catch (const std::bad_exception& exception) {
    record(qk::CatchCode::kBadException, "std::bad_exception", exception.what());
  } catch (const std::exception& exception) {
    record(qk::CatchCode::kStandard, "std::exception", exception.what());
  } catch (...) {
    record(qk::CatchCode::kUnknown, "unknown", "");
  }
}

}  // namespace vo
