#pragma once

#include <optional>

#include "htmlui/guide/ChromeBubbleEventHandler.h"
#include "htmlui/guide/ChromeKeepChangeDlg.h"
#include "htmlui/guide/SettingsBubble.h"

namespace vo {

// A small window below Chrome's "change back?" bubble that tells the user what the bubble is about,
// and that goes when the bubble does. One for each browser window, used on that window's thread.
class CChromeKeepChangeGuide {
 public:
  CChromeKeepChangeGuide() noexcept = default;
  CChromeKeepChangeGuide(const CChromeKeepChangeGuide&) = delete;
  CChromeKeepChangeGuide& operator=(const CChromeKeepChangeGuide&) = delete;
  // UI Automation would otherwise go on calling the handler for a guide that is gone.
  ~CChromeKeepChangeGuide() { Close(); }

  // True when Chrome shows the bubble, which is then watched in place of any earlier one.
  [[nodiscard]] bool LocateSettingsBubble(KeepChangeState changed) noexcept;

  // Below the bubble that was located, without taking the focus. Fails when that has gone.
  HRESULT ShowChromeKeepChangeDialog() noexcept;

  // Closes the guide, and stops watching the bubble.
  void Close() noexcept;

 private:
  void StopWatching() noexcept;
  HRESULT Open();
  void CloseWindow() noexcept;

  KeepChangeState m_state = KeepChangeState::kNone;
  std::optional<SettingsBubble> m_bubble;
  ComPtr<CChromeBubbleEventHandler> m_handler;  // Registered for m_bubble.
  ComPtr<IOrvHTMLWindow> m_window;
  HWND m_windowHandle = nullptr;
};

}  // namespace vo
