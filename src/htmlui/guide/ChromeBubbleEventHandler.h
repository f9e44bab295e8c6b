#pragma once

#include <atomic>

#include "runtime/Object.h"
#include "sdk/windows/UIAutomation.h"

namespace vo {

// Closes the guide when Chrome's bubble closes.
//
// UI Automation calls it on a thread of its own, perhaps even after it has been removed, so all
// that it knows of the guide is a window handle.
class CChromeBubbleEventHandler final : public CObject<IUIAutomationEventHandler> {
 public:
  // Null while there is nothing to close.
  void SetGuideWindow(HWND window) noexcept { m_guideWindow = window; }

  HRESULT HandleAutomationEvent(IUIAutomationElement* sender, int eventId) noexcept override;

 private:
  std::atomic<HWND> m_guideWindow = nullptr;
};

}  // namespace vo
