// The parts of a portal link's query that follow from plain values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vo {

struct PortalProduct {
  std::wstring_view code;
  std::wstring_view version;
  uint32_t major = 0;
  uint32_t minor = 0;
  std::wstring_view layoutType;
};

// "&product=" with the name under which the portal knows the product, and its "&year=" if any.
[[nodiscard]] std::wstring ProductAndYearParams(const PortalProduct& product);

// The link without the parameters that must not be sent from Firefox.
[[nodiscard]] std::wstring FilterPortalLinkParams(std::wstring_view url);

}  // namespace vo
