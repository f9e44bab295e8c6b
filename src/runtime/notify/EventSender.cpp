#include "runtime/notify/EventSender.h"

#include "runtime/host/HostServices.h"
#include "runtime/notify/NotifyEnvelope.h"
#include "runtime/notify/NotifyEvents.h"

namespace vo {
namespace {

constexpr uint32_t kNotifierCategory = 8;

struct NoticeKind {
  NotifyEventType type;
  uint32_t code;
};

constexpr NoticeKind kPlainNotice{.type = kNotifyTypeNotifier, .code = 600};
constexpr NoticeKind kFlaggedNotice{.type = kNotifyTypeNotifierFlagged, .code = 700};

HRESULT PostNotice(IEventManagerThread& manager, const NoticeKind& kind, const wchar_t* text,
                   uint32_t value) noexcept {
  ComPtr<INotifyEventItem> item;
  REPORT_AND_RETURN_IF_FAILED(CNotifyEventItem::Create(kind.type, text, value, item));
  ComPtr<INotifyEnvelope> envelope;
  RETURN_IF_FAILED(CNotifyEnvelope::Create(kNotifierCategory, kind.code, item.Get(), envelope));
  return manager.Post(envelope.Get());
}

}  // namespace

void CEventSender::Connect(IUIHost* host, BrowserType browser) noexcept {
  const qk::CScopedLock lock{m_lock};
  m_host = host;
  m_browser = browser;
}

void CEventSender::PostEvent(const wchar_t* text, uint32_t value, bool flag) noexcept {
  const qk::CScopedLock lock{m_lock};
  if (m_browser != kBrowserTypeIE) {
    TraceInfo(L"No events are posted for browser type {}", static_cast<uint32_t>(m_browser));
    return;
  }
  // In Internet Explorer a window goes by the id of its thread.
  const DWORD thread = GetCurrentThreadId();
  ComPtr<IEventManagerThread> manager;
  if (FAILED(QueryEventManagerThread(manager, m_host.Get(), thread)) || !manager) {
    TraceError(L"Thread {} has no event manager", thread);
    return;
  }
  TRACE_IF_FAILED(PostNotice(*manager, flag ? kFlaggedNotice : kPlainNotice, text, value));
}

}  // namespace vo
