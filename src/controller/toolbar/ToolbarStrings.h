#pragma once

#include <cstdint>

namespace vo {

enum class ToolbarString : uint32_t {
  kHideToolbarTooltip = 2132,
  kToolbarName = 5002,
  kWebProtectionIsOn = 5004,
  kNoticeTitle = 5117,
  kControlName = 5504,
};

}  // namespace vo
