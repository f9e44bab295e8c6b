// The codes by which the product's servers know an edition and its sales channel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vo {

enum class ProductType {
  kUnknown = -1,
  kProductTgd = 1,
  kProductTnz = 2,
  kProductTomn = 3,
  kProductTsh = 4,
  kProductTspl = 5,
  kProductTqs = 10,
};

// Letter case counts, and an id that we do not know is kProductTspl.
[[nodiscard]] ProductType ProductTypeOf(std::wstring_view productId) noexcept;

// For kProductTqs, the code of that product on its own.
[[nodiscard]] const wchar_t* EditionCodeOf(ProductType type) noexcept;

struct ShortCode {
  std::wstring code;
  std::wstring version;  // a year for most products
  std::wstring whole;

  bool operator==(const ShortCode&) const = default;
};

[[nodiscard]] ShortCode ShortCodeOf(ProductType type, uint32_t majorVersion);

// By the product's display name, in any case; "other" for a name that we do not know.
[[nodiscard]] std::wstring_view ProductCodeOfName(std::wstring_view name) noexcept;

[[nodiscard]] std::wstring ChannelOf(uint32_t channelFlags, std::wstring_view vendorId);

struct Version {
  uint32_t major = 0;
  uint32_t minor = 0;

  bool operator==(const Version&) const = default;
};

// The first two numbers of "22.5.0.10".
[[nodiscard]] Version ParseVersion(std::wstring_view text);

}  // namespace vo
