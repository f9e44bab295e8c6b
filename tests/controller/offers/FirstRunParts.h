#pragma once

#include "controller/offers/FirstRunSetup.h"
#include "platform/host/HostWindow.h"

namespace vo {

// The members of a window that its first-run set-up works with, around a window of the stand-in
// host.
struct CFirstRunParts {
  CFirstRunParts(standin::CHostWindow& hostWindow, IUIHost* host) {
    window.id = hostWindow.Id();
    window.host = host;
    window.browser = &hostWindow.Browser();
  }
  ~CFirstRunParts() { searchBox.Stop(); }
  CFirstRunParts(const CFirstRunParts&) = delete;
  CFirstRunParts& operator=(const CFirstRunParts&) = delete;

  CWindowServices window;
  CInstanceSettings settings{window};
  const ComPtr<CStateMgrBase> subscriber = MakeObject<CStateMgrBase>();
  CInstanceTimers timers{*subscriber};
  CWindowSearchBox searchBox{window, timers};
  CFirstRunSetup setup{window, settings, searchBox};
};

}  // namespace vo
