#pragma once

#include "platform/automation/Automation.h"
#include "support/Window.h"

namespace vo::standin {

// Stands in for the bubble in which Chrome asks whether a changed setting is to be kept: a window
// that the browser owns, described to UI Automation. A click anywhere in it closes it.
class CChromeBubble final : public CWindowImpl {
 public:
  // `bounds` is in screen coordinates.
  CChromeBubble(CAutomationRegistration& automation, HWND browser, const RECT& bounds);
  ~CChromeBubble() override { Close(); }

  void Close() noexcept { Destroy(); }

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;

  CAutomationRegistration& m_automation;
};

}  // namespace vo::standin
