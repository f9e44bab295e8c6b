// The product's message box.
#pragma once

#include <windows.h>

#include <string_view>

namespace vo {

enum class AlertMode : UINT {
  kOk = MB_OK,
  kYesNo = MB_YESNO,  // Only its two buttons end it.
};

enum class AlertResult : INT_PTR {
  kNotStarted = -1,
  kNotSetUp = 0,
  kYes = IDYES,
  kNo = IDNO,
  kClosed = IDCLOSE,  // By the OK button, Esc or the close box.
};

// Runs a modal loop on the calling thread. The texts are shown as they are, never as markup.
AlertResult ShowAlert(HWND parent, std::wstring_view briefDescription,
                      std::wstring_view windowTitle, std::wstring_view alertTitle,
                      AlertMode mode) noexcept;

}  // namespace vo
