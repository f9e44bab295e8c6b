#pragma once

#include "sdk/Results.h"

namespace vo {

// A code without a counterpart becomes the other side's plain failure or plain success.
[[nodiscard]] HRESULT FrameworkResultToHResult(FrameworkResult code) noexcept;
[[nodiscard]] FrameworkResult HResultToFrameworkResult(HRESULT result) noexcept;

}  // namespace vo
