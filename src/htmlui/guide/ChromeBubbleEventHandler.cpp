#include "htmlui/guide/ChromeBubbleEventHandler.h"

#include "runtime/Trace.h"

namespace vo {

HRESULT CChromeBubbleEventHandler::HandleAutomationEvent(IUIAutomationElement*,
                                                         int eventId) noexcept {
  if (eventId != UIA_Window_WindowClosedEventId) {
    TraceInfo(L"Ignoring automation event {}", eventId);
  } else if (HWND guide = m_guideWindow.exchange(nullptr)) {
    // Without waiting for the guide's thread, which may itself be waiting to remove this handler.
    // Only that thread can close the engine's window: from here, its Close would leave it open.
    SendNotifyMessageW(guide, WM_CLOSE, 0, 0);
  }
  return S_OK;
}

}  // namespace vo
