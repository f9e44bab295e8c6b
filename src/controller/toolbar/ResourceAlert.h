#pragma once

#include <windows.h>

#include <string_view>

#include "htmlui/dialog/Alert.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

// An alert whose texts are string resources. A title whose id is 0 is taken from the text instead.
struct ResourceAlert {
  UINT descriptionId = 0;
  UINT windowTitleId = 0;
  UINT alertTitleId = 0;
  std::wstring_view windowTitle;
  std::wstring_view alertTitle;
  AlertMode mode = AlertMode::kOk;
};

// Modal over the browser's page. Without a browser nothing is shown.
AlertResult ShowResourceAlert(IBrowserWindow* browser, const ResourceAlert& alert);

}  // namespace vo
