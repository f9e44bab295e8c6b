#include "runtime/notify/EventNotifier.h"

#include "runtime/notify/EventSender.h"

namespace vo {

void CEventNotifier::PostEvent(const wchar_t* text, uint32_t value, bool flag) noexcept {
  TraceInfo(L"Event on thread {}: value {}, flag {}", GetCurrentThreadId(), value, flag);
  if (value == 0 && !flag) return TraceInfo(L"An event of value 0 without its flag is not posted");
  const ComPtr<CEventSender> sender = GetEventSender();
  if (!sender) return TraceError(L"No event sender for the event of value {}", value);
  sender->PostEvent(text, value, flag);
}

}  // namespace vo
