#pragma once

#include <cstdint>

#include "sdk/host/BrowserType.h"
#include "sdk/host/UIHost.h"

namespace vo {

// How many of two things hold: the product's extension is enabled, and the new-tab page is its own.
enum class BGXExtensionState : uint32_t {
  kBGXExtNone = 1,
  kBGXExtBoth = 2,
  kBGXExtOne = 4,
};
using enum BGXExtensionState;

// What the host cannot tell is looked up in Chrome's preferences.
[[nodiscard]] BGXExtensionState GetExtensionState(IUIHost* host, BrowserType browser) noexcept;

// False on a host without the browser-extension service.
[[nodiscard]] bool IsBGXGuaranteeAvailable(IUIHost* host) noexcept;

}  // namespace vo
