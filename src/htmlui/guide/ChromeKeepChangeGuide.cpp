#include "htmlui/guide/ChromeKeepChangeGuide.h"

#include "runtime/Failure.h"

namespace vo {

bool CChromeKeepChangeGuide::LocateSettingsBubble(KeepChangeState changed) noexcept {
  m_state = changed;
  return Guarded(false, [&] {
    std::optional<SettingsBubble> bubble = FindSettingsBubble();
    if (!bubble) return false;
    auto handler = MakeObject<CChromeBubbleEventHandler>();
    if (IsWindow(m_windowHandle)) handler->SetGuideWindow(m_windowHandle);

    StopWatching();
    const HRESULT watched = bubble->automation->AddAutomationEventHandler(
        UIA_Window_WindowClosedEventId, bubble->element.Get(), TreeScope_Element, nullptr,
        handler.Get());
    if (FAILED(TRACE_IF_FAILED(watched))) {
      // Nothing would ever close the guide.
      CloseWindow();
      return false;
    }
    m_bubble = std::move(bubble);
    m_handler = std::move(handler);
    return true;
  });
}

HRESULT CChromeKeepChangeGuide::ShowChromeKeepChangeDialog() noexcept {
  RETURN_HR_IF(E_FAIL, !m_bubble || !IsWindow(m_bubble->window));
  if (!IsWindow(m_windowHandle)) return Guarded(E_OUTOFMEMORY, [&] { return Open(); });
  ShowWindow(m_windowHandle, SW_SHOWNA);
  return S_OK;
}

HRESULT CChromeKeepChangeGuide::Open() {
  CloseWindow();
  const ComPtr<IOrvHTMLDocumentHandler> document = MakeObject<CChromeKeepChangeDlg>(m_state);
  RETURN_IF_FAILED(CreateOrvHTMLWindow(m_window));
  RETURN_IF_FAILED(m_window->Create(GetDesktopWindow(), document.Get(), &m_windowHandle));
  m_handler->SetGuideWindow(m_windowHandle);

  TRACE_IF_FAILED(m_window->Show(SW_SHOWNOACTIVATE));
  RETURN_HR(m_window->SetPos(HWND_NOTOPMOST, m_bubble->rect.left, m_bubble->rect.bottom, 0, 0,
                             SWP_NOSIZE | SWP_NOACTIVATE));
}

void CChromeKeepChangeGuide::Close() noexcept {
  StopWatching();
  CloseWindow();
}

void CChromeKeepChangeGuide::StopWatching() noexcept {
  if (!m_bubble) return;
  m_handler->SetGuideWindow(nullptr);
  TRACE_IF_FAILED(m_bubble->automation->RemoveAutomationEventHandler(
      UIA_Window_WindowClosedEventId, m_bubble->element.Get(), m_handler.Get()));
  m_handler.Reset();
  m_bubble.reset();
}

void CChromeKeepChangeGuide::CloseWindow() noexcept {
  m_windowHandle = nullptr;
  if (const ComPtr<IOrvHTMLWindow> window = std::move(m_window)) window->Close();
}

}  // namespace vo
