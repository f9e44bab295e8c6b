#pragma once

#include <cstdint>

enum class BrowserType : uint32_t {
  kBrowserTypeUnknown = 0,
  kBrowserTypeIE = 1,
  kBrowserTypeFirefox = 2,
  kBrowserTypeChrome = 3,
};
using enum BrowserType;
