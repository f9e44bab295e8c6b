// Records "context" as "enter 0" and "leave 0". A context changes nothing here.

#include "sdk/base/Context.h"

#include "platform/probe/Probe.h"
#include "support/Format.h"

namespace qk {

using namespace vo;

void QkEnterContext(uint32_t context) noexcept {
  standin::probe::Record("context", Format(L"enter {}", context));
}

void QkLeaveContext(uint32_t context) noexcept {
  standin::probe::Record("context", Format(L"leave {}", context));
}

}  // namespace qk
