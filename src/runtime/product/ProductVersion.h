#pragma once

#include <cstdint>
#include <string>

namespace vo {

// What the portal links say of the installation. A value that cannot be read is 0 or empty.
struct ProductVersionInfo {
  uint32_t major = 0;
  uint32_t minor = 0;
  std::wstring layoutType;
  std::wstring uiLanguage;  // of the branding, as ISO 639: "de"
};

// Read once in a process; while the product's folders are unknown, each call tries again. Works in
// safe mode too, where the settings service does not run. Any thread may call.
[[nodiscard]] ProductVersionInfo GetProductVersionInfo();

}  // namespace vo
