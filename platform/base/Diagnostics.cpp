// Records "exception" as "std::bad_alloc (19): message", and "error" as "0x80004005 kind 0".

#include "sdk/base/Diagnostics.h"

#include "platform/probe/Probe.h"
#include "support/Encoding.h"
#include "support/Format.h"

namespace qk {

using namespace vo;

void QkRecordException(const CExceptionInfo* info) noexcept {
  standin::probe::Record("exception",
                         Format(L"{} ({}): {}", FromUtf8(info->typeName),
                                static_cast<uint32_t>(info->code), FromUtf8(info->message)));
}

void QkReportError(const CErrorReport* report) noexcept {
  std::wstring text =
      Format(L"0x{:08X} kind {}", static_cast<uint32_t>(report->result), report->kind);
  if (report->errorId) text += Format(L" id {}", report->errorId);
  if (report->detailName) text += Format(L" {} {}", report->detailName, report->detail);
  if (report->moduleNumber) text += Format(L" module {}", report->moduleNumber);
  if (report->requestedByUser) text += L" on request";
  standin::probe::Record("error", text);
}

}  // namespace qk
