#pragma once

#include <windows.h>

#include <string>

namespace vo {

// The registry's form: braces and capital letters.
[[nodiscard]] std::wstring GuidToString(const GUID& id);

// The order of a map whose keys are ids.
struct GuidLess {
  bool operator()(const GUID& a, const GUID& b) const noexcept {
    return memcmp(&a, &b, sizeof(GUID)) < 0;
  }
};

}  // namespace vo
